#include "sdk/PreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/app/Application.h"
#include "sdk/Logger.h"

namespace Ostrak {
namespace {

// Stored in the kind column, so a value keeps the type it was written with.
enum class Kind { Int = 0, Float = 1, String = 2 };

// The value column has no declared type, so SQLite keeps integers, doubles, text and NULL as they
// were bound. The primary key is what lets INSERT OR REPLACE keep one row per key.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// SQLite binds a null pointer as SQL NULL; an empty view must still be the empty text.
const char* TextOf(std::string_view text) { return text.data() ? text.data() : ""; }

// An unset folder means the persistent data folder; shared stays null until Shared() first
// succeeds.
struct StoreState {
  std::optional<std::filesystem::path> folder;
  std::unique_ptr<PreferenceStore> shared;
};

StoreState& SharedStoreState() {
  static StoreState state;
  return state;
}

}  // namespace

struct PreferenceStore::Database {
  sqlite3* handle = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* write = nullptr;
  sqlite3_stmt* exists = nullptr;
  sqlite3_stmt* remove = nullptr;

  ~Database() { Close(); }

  void Close() {
    // Statements go first: sqlite3_close refuses while one is still unfinalized. Both calls accept
    // null, so this also works after a half-finished Open or a second time.
    for (sqlite3_stmt* statement : {select, write, exists, remove}) sqlite3_finalize(statement);
    select = write = exists = remove = nullptr;
    sqlite3_close(handle);
    handle = nullptr;
  }

  // Call it right after the failing SQLite call, because sqlite3_errmsg describes the most recent
  // one. The text is copied into the exception before unwinding resets the statement.
  [[noreturn]] void Fail(const std::string& what) const {
    throw PreferenceStoreError("preference store: " + what + ": " + (handle ? sqlite3_errmsg(handle) : "no database"));
  }

  // Returns the SQLite result code; errors other than a damaged file throw.
  int Open(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
      Fail("cannot open " + file.string());
    // Waits up to two seconds for another connection's lock before a call gives up as busy.
    sqlite3_busy_timeout(handle, 2000);
    // The check runs first, so damage is found before the file is changed. The table comes last
    // because the statements prepared below name it.
    for (const char* sql :
         {"PRAGMA quick_check", "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable}) {
      const int result = RunFixed(sql);
      // Only these two codes let the constructor start over. Other failures, such as a lock or a
      // full disk, throw and leave the file in place.
      if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) return result;
      if (result != SQLITE_OK) Fail(std::string("cannot prepare the store (") + sql + ")");
    }
    Prepare(select, "SELECT kind, value FROM preferences WHERE key = ?1");
    Prepare(write, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)");
    Prepare(exists, "SELECT 1 FROM preferences WHERE key = ?1");
    Prepare(remove, "DELETE FROM preferences WHERE key = ?1");
    return SQLITE_OK;
  }

  // Statements of fixed text: no outside value reaches them. A failed integrity check reads as
  // damage.
  int RunFixed(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    bool intact = true;
    // Steps through all rows, since quick_check can report several problems. A failed prepare
    // skips the loop and leaves a null statement, which finalize accepts.
    while (result == SQLITE_OK || result == SQLITE_ROW) {
      result = sqlite3_step(statement);
      if (result == SQLITE_ROW && sqlite3_column_count(statement) == 1 &&
          std::string_view(sqlite3_column_name(statement, 0)) == "quick_check") {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // An undamaged file gives the single row "ok"; one row with other text is enough to count
        // as damage.
        intact = intact && text && std::string_view(text) == "ok";
      }
    }
    sqlite3_finalize(statement);
    if (result == SQLITE_DONE) result = SQLITE_OK;
    return intact ? result : SQLITE_CORRUPT;
  }

  // Stores through the reference, so Close finds the statement even when a later Prepare throws.
  void Prepare(sqlite3_stmt*& statement, const char* sql) {
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) Fail("cannot prepare a statement");
  }
};

namespace {

// Leaves a shared statement ready for its next use, whatever happens in between.
class Use {
 public:
  explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
  ~Use() {
    // Without the reset the next bind would be refused, and a SELECT left on its row would hold
    // its read transaction open. Clearing the bindings drops the copied key and value.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  sqlite3_stmt* operator*() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  // The view need not be zero-terminated, so its byte length is passed; SQLITE_TRANSIENT makes
  // SQLite take its own copy.
  sqlite3_bind_text(statement, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file)
    : file_(file), database_(std::make_unique<Database>()) {
  if (database_->Open(file_) == SQLITE_OK) return;
  // Closes the file before it is renamed and nulls the handles, which the second Open overwrites.
  database_->Close();
  // A damaged store must not keep the game from starting; the old file stays beside the new one.
  std::filesystem::path aside = file_;
  aside += ".corrupt";
  std::error_code error;
  // The error code overload does not throw. If the file could not be moved, the second Open meets
  // the damage again and Fail reports it.
  std::filesystem::rename(file_, aside, error);
  // SQLite finds its write-ahead log and shared-memory files by the database's name, so leftovers
  // would be matched with the new store. Removing an absent file is no error.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path companion = file_;
    companion += suffix;
    std::filesystem::remove(companion, error);
  }
  Logger::Error("PreferenceStore - " + file_.string() + " is damaged; kept as " + aside.string() +
                ", starting a new store");
  if (database_->Open(file_) != SQLITE_OK) database_->Fail("cannot start a new store at " + file_.string());
}

// Defined here because unique_ptr can delete Database only where the type is complete.
PreferenceStore::~PreferenceStore() = default;

PreferenceStore& PreferenceStore::Shared() {
  StoreState& state = SharedStoreState();
  if (!state.shared) {
    const std::filesystem::path folder = state.folder.value_or(engine::Application::persistentDataPath());
    if (folder.empty())
      throw PreferenceStoreError("preference store: no data folder (configure the application or call UseFolder)");
    std::filesystem::create_directories(folder);
    state.shared = std::make_unique<PreferenceStore>(folder / kFileName);
  }
  return *state.shared;
}

void PreferenceStore::UseFolder(const std::filesystem::path& folder) {
  SharedStoreState().shared.reset();
  if (folder.empty())
    SharedStoreState().folder.reset();
  else
    SharedStoreState().folder = folder;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  Use statement(database_->select);
  BindKey(*statement, key);
  const int result = sqlite3_step(*statement);
  if (result == SQLITE_DONE) return defaultValue;
  if (result != SQLITE_ROW) database_->Fail("cannot read an integer");
  // Checked before the value is read, because SQLite would otherwise convert: the string "12"
  // would come back as 12.
  if (sqlite3_column_int(*statement, 0) != static_cast<int>(Kind::Int)) return defaultValue;
  return sqlite3_column_int(*statement, 1);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  Use statement(database_->select);
  BindKey(*statement, key);
  const int result = sqlite3_step(*statement);
  if (result == SQLITE_DONE) return defaultValue;
  if (result != SQLITE_ROW) database_->Fail("cannot read a float");
  if (sqlite3_column_int(*statement, 0) != static_cast<int>(Kind::Float)) return defaultValue;
  // SQLite keeps no NaN: it is written as NULL.
  if (sqlite3_column_type(*statement, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  // SetFloat widened the value to double, which is exact, so narrowing returns the same float.
  return static_cast<float>(sqlite3_column_double(*statement, 1));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  Use statement(database_->select);
  BindKey(*statement, key);
  const int result = sqlite3_step(*statement);
  if (result == SQLITE_DONE) return std::string(defaultValue);
  if (result != SQLITE_ROW) database_->Fail("cannot read a string");
  if (sqlite3_column_int(*statement, 0) != static_cast<int>(Kind::String)) return std::string(defaultValue);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*statement, 1));
  // Uses SQLite's byte count, so an embedded zero does not cut the text short.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(*statement, 1))) : std::string();
}

// Replaces the whole row, kind included: a key that held a string is an integer afterwards, and
// GetString then answers its default.
void PreferenceStore::SetInt(std::string_view key, int value) {
  Use statement(database_->write);
  BindKey(*statement, key);
  sqlite3_bind_int(*statement, 2, static_cast<int>(Kind::Int));
  sqlite3_bind_int(*statement, 3, value);
  // An INSERT returns no row, so SQLITE_DONE is the only success; with no open transaction the
  // step commits by itself.
  if (sqlite3_step(*statement) != SQLITE_DONE) database_->Fail("cannot write an integer");
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  Use statement(database_->write);
  BindKey(*statement, key);
  sqlite3_bind_int(*statement, 2, static_cast<int>(Kind::Float));
  // The kind still says Float beside the NULL, which is how GetFloat tells a stored NaN from a
  // missing key.
  if (std::isnan(value))
    sqlite3_bind_null(*statement, 3);
  else
    sqlite3_bind_double(*statement, 3, static_cast<double>(value));
  if (sqlite3_step(*statement) != SQLITE_DONE) database_->Fail("cannot write a float");
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Use statement(database_->write);
  BindKey(*statement, key);
  sqlite3_bind_int(*statement, 2, static_cast<int>(Kind::String));
  sqlite3_bind_text(*statement, 3, TextOf(value), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(*statement) != SQLITE_DONE) database_->Fail("cannot write a string");
}

// Ignores the kind, so a key can exist while a getter of another type answers its default.
bool PreferenceStore::HasKey(std::string_view key) const {
  Use statement(database_->exists);
  BindKey(*statement, key);
  const int result = sqlite3_step(*statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) database_->Fail("cannot look up a key");
  return result == SQLITE_ROW;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  Use statement(database_->remove);
  BindKey(*statement, key);
  // Deleting an absent key matches no row and also ends in SQLITE_DONE, so it is no error.
  if (sqlite3_step(*statement) != SQLITE_DONE) database_->Fail("cannot delete a key");
}

}  // namespace Ostrak
