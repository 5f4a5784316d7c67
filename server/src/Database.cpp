/*
 * Keeps players, tracking events, push registrations, promo link hits and configuration versions
 * in one SQLite file, over a single connection. The constructor opens the file and runs the
 * schema; after that each public method takes mutex_ and prepares its own statements. The private
 * player helpers expect the lock to be held already and must not take it, since std::mutex is not
 * recursive. Work that spans several statements or a callback runs in a SqliteTransaction and
 * takes effect at Commit. Read lends the connection to a caller under the same lock.
 */
#include "server/src/Database.h"

#include "server/src/SqliteStatement.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <random>
#include <string_view>

namespace ostrak::devserver {
namespace {

// Runs at each start. IF NOT EXISTS leaves a table that is already there as it is, so editing a
// column here does not change an existing database. The unique index on players skips empty device
// ids, so many players without one can coexist. config_versions.version is an INTEGER PRIMARY KEY,
// which SQLite numbers itself when an insert leaves it out.
constexpr std::string_view SCHEMA = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS players (
    ostrak_uid TEXT PRIMARY KEY,
    bundle_id TEXT NOT NULL,
    platform TEXT NOT NULL,
    developer_device_id TEXT NOT NULL,
    advertising_id TEXT NOT NULL,
    country TEXT NOT NULL,
    device TEXT NOT NULL,
    os_version TEXT NOT NULL,
    created_at_ms INTEGER NOT NULL,
    last_seen_at_ms INTEGER NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS players_by_device
    ON players (bundle_id, platform, developer_device_id) WHERE developer_device_id <> '';
CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY,
    channel TEXT NOT NULL,
    received_at_ms INTEGER NOT NULL,
    bundle_id TEXT NOT NULL,
    country TEXT NOT NULL,
    device TEXT NOT NULL,
    platform TEXT NOT NULL,
    ostrak_uid TEXT NOT NULL,
    os_version TEXT NOT NULL,
    sdk_version TEXT NOT NULL,
    event_name TEXT NOT NULL,
    value TEXT NOT NULL,
    time_ms INTEGER NOT NULL,
    session_id TEXT NOT NULL,
    cfg_id TEXT NOT NULL,
    app_version TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS events_by_time ON events (time_ms);
CREATE TABLE IF NOT EXISTS push_registrations (
    bundle_id TEXT NOT NULL,
    platform TEXT NOT NULL,
    ostrak_uid TEXT NOT NULL,
    token TEXT NOT NULL,
    country TEXT NOT NULL,
    updated_at_ms INTEGER NOT NULL,
    PRIMARY KEY (bundle_id, platform, ostrak_uid)
);
CREATE TABLE IF NOT EXISTS promo_link_hits (
    id INTEGER PRIMARY KEY,
    kind TEXT NOT NULL,
    campaign_id TEXT NOT NULL,
    ostrak_uid TEXT NOT NULL,
    received_at_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS config_versions (
    version INTEGER PRIMARY KEY,
    saved_at_ms INTEGER NOT NULL,
    origin TEXT NOT NULL,
    document TEXT NOT NULL
);
)sql";

// How long SQLite keeps retrying while another connection, such as a second process, holds the
// file's lock. Threads of this server already wait on mutex_ instead.
constexpr int BUSY_TIMEOUT_MS = 5000;

// Wall-clock time since the Unix epoch, so stored times can step back when the system clock is
// set.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A random (version 4) UUID in its 36-character text form. The game cuts the identity answer at
// ':' and drops braces and quotes, so the id must contain none of them; hex and '-' are safe.
std::string NewPlayerId() {
  // One generator per thread, seeded once, so concurrent calls need no lock for it.
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  std::array<unsigned char, 16> bytes{};
  // Two 64-bit draws fill the 16 bytes, the lowest byte of each first.
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t chunk = generator();
    for (std::size_t j = 0; j < 8; ++j) {
      bytes[i + j] = static_cast<unsigned char>(chunk >> (8 * j));
    }
  }
  // Sets the version and variant bits: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes
  // 0xBF. The third group of the text therefore starts with 4 and the fourth with 8, 9, a or b.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);

  constexpr std::string_view HEX = "0123456789abcdef";
  std::string id;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits: 32 digits and 4 dashes
    // make 36 characters.
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      id += '-';
    }
    id += HEX[bytes[i] >> 4];
    id += HEX[bytes[i] & 0x0F];
  }
  return id;
}

// These words are stored in the rows, so renaming one would split old events from new ones in
// queries by channel.
std::string_view ChannelName(TrackingChannel channel) { return channel == TrackingChannel::XPROMO ? "xpromo" : "game"; }

std::string_view PromoLinkKindName(PromoLinkKind kind) { return kind == PromoLinkKind::CLICK ? "click" : "impression"; }

}  // namespace

Database::Database(const std::filesystem::path& dataDir) {
  const std::string file = (dataDir / FILE_NAME).string();
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and it must still be closed. The
    // message is copied into a string first because its memory belongs to the connection.
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw DatabaseError("cannot open " + file + ": " + message);
  }
  sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
  try {
    CreateSchema();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the handle is closed
    // here.
    sqlite3_close(db_);
    throw;
  }
}

Database::~Database() { sqlite3_close(db_); }

// SQLite compiles one statement at a time and Tail gives the text after it. Each statement runs
// before the next is prepared, since an index can only be compiled once its table exists.
void Database::CreateSchema() {
  std::string_view script = SCHEMA;
  while (!script.empty()) {
    SqliteStatement statement(db_, script);
    statement.Run();
    script = statement.Tail();
  }
}

std::string Database::IssuePlayerId(const DeviceDescription& device) {
  // Lock and transaction span both the lookup and the insert. Otherwise two first contacts from
  // one device could both find nothing and both try to create a player.
  const std::lock_guard lock(mutex_);
  SqliteTransaction transaction(db_);
  const std::int64_t now = NowMs();

  std::string id;
  // An id sent by the game counts only when it is in the table. An unknown one is ignored and the
  // device lookup decides, so a reinstalled game with the same device id gets its earlier player
  // back.
  if (!device.ostrakUid.empty() && IsKnownPlayer(device.ostrakUid)) {
    id = device.ostrakUid;
  } else {
    id = FindPlayerByDevice(device);
  }
  if (id.empty()) {
    id = NewPlayerId();
    InsertPlayer(id, device, now);
  } else {
    TouchPlayer(id, device, now);
  }
  transaction.Commit();
  return id;
}

// Looks at the id alone; bundle and platform are not compared. The caller must hold mutex_.
bool Database::IsKnownPlayer(const std::string& ostrakUid) {
  SqliteStatement query(db_, "SELECT 1 FROM players WHERE ostrak_uid = ?1");
  query.Bind(1, ostrakUid);
  return query.Step();
}

std::string Database::FindPlayerByDevice(const DeviceDescription& device) {
  // Without this return, an empty id would match some other player of the same game and platform
  // who also has none.
  if (device.developerDeviceId.empty()) {
    return {};  // nothing to recognise the device by
  }
  SqliteStatement query(db_,
                        "SELECT ostrak_uid FROM players "
                        "WHERE bundle_id = ?1 AND platform = ?2 AND developer_device_id = ?3");
  query.Bind(1, device.bundleId).Bind(2, device.platform).Bind(3, device.developerDeviceId);
  // The unique index allows at most one such row, so one step is enough.
  return query.Step() ? query.ColumnText(0) : std::string();
}

void Database::TouchPlayer(const std::string& ostrakUid, const DeviceDescription& device, std::int64_t now) {
  // The device key stays as issued: a known id arriving from another device must not take that
  // device's identity away from its owner.
  SqliteStatement update(db_,
                         "UPDATE players SET advertising_id = ?2, country = ?3, device = ?4, "
                         "os_version = ?5, last_seen_at_ms = ?6 WHERE ostrak_uid = ?1");
  // created_at_ms is left out as well, so it keeps the time of the first contact.
  update.Bind(1, ostrakUid)
      .Bind(2, device.advertisingId)
      .Bind(3, device.country)
      .Bind(4, device.device)
      .Bind(5, device.osVersion)
      .Bind(6, now)
      .Run();
}

// ?9 fills both created_at_ms and last_seen_at_ms, so a new player starts with the two equal. A
// device key that is already taken violates the unique index; IssuePlayerId looks it up first
// under the same lock.
void Database::InsertPlayer(const std::string& ostrakUid, const DeviceDescription& device, std::int64_t now) {
  SqliteStatement insert(db_,
                         "INSERT INTO players (ostrak_uid, bundle_id, platform, developer_device_id, "
                         "advertising_id, country, device, os_version, created_at_ms, last_seen_at_ms) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?9)");
  insert.Bind(1, ostrakUid)
      .Bind(2, device.bundleId)
      .Bind(3, device.platform)
      .Bind(4, device.developerDeviceId)
      .Bind(5, device.advertisingId)
      .Bind(6, device.country)
      .Bind(7, device.device)
      .Bind(8, device.osVersion)
      .Bind(9, now)
      .Run();
}

void Database::StoreTrackingBatch(const TrackingBatch& batch) {
  const std::lock_guard lock(mutex_);
  // One transaction stores the batch as a whole and spares a commit per event.
  SqliteTransaction transaction(db_);
  // Read once, so the rows of a batch share one received_at_ms, while time_ms comes from each
  // event.
  const std::int64_t now = NowMs();
  SqliteStatement insert(db_,
                         "INSERT INTO events (channel, received_at_ms, bundle_id, country, device, platform, "
                         "ostrak_uid, os_version, sdk_version, event_name, value, time_ms, session_id, "
                         "cfg_id, app_version) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)");
  for (const TrackedEvent& event : batch.events) {
    // SQLite refuses new bindings on a statement that has been run and not reset. On the first
    // pass this changes nothing.
    insert.Reset();
    // The numbers follow the column list above: 1 to 9 repeat for the whole batch, 10 to 15 differ
    // per event. A new column needs its place in both.
    insert.Bind(1, ChannelName(batch.channel))
        .Bind(2, now)
        .Bind(3, batch.bundleId)
        .Bind(4, batch.country)
        .Bind(5, batch.device)
        .Bind(6, batch.platform)
        .Bind(7, batch.ostrakUid)
        .Bind(8, batch.osVersion)
        .Bind(9, batch.sdkVersion)
        .Bind(10, event.eventName)
        .Bind(11, event.value)
        .Bind(12, event.timeInMs)
        .Bind(13, event.sessionId)
        .Bind(14, event.cfgId)
        .Bind(15, event.appVersion)
        .Run();
  }
  transaction.Commit();
}

void Database::StorePushRegistration(const PushRegistration& registration) {
  const std::lock_guard lock(mutex_);
  // "excluded" is the row that could not be inserted, so a repeated key takes over its token,
  // country and time. It is a single statement and commits by itself.
  SqliteStatement upsert(db_,
                         "INSERT INTO push_registrations (bundle_id, platform, ostrak_uid, token, country, "
                         "updated_at_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                         "ON CONFLICT (bundle_id, platform, ostrak_uid) DO UPDATE SET "
                         "token = excluded.token, country = excluded.country, "
                         "updated_at_ms = excluded.updated_at_ms");
  upsert.Bind(1, registration.bundleId)
      .Bind(2, registration.platform)
      .Bind(3, registration.ostrakUid)
      .Bind(4, registration.token)
      .Bind(5, registration.country)
      .Bind(6, NowMs())
      .Run();
}

// Adds a row per hit without looking for earlier ones, so a link clicked twice counts as two.
void Database::StorePromoLinkHit(PromoLinkKind kind, const std::string& campaignId, const std::string& ostrakUid) {
  const std::lock_guard lock(mutex_);
  SqliteStatement insert(db_,
                         "INSERT INTO promo_link_hits (kind, campaign_id, ostrak_uid, received_at_ms) "
                         "VALUES (?1, ?2, ?3, ?4)");
  insert.Bind(1, PromoLinkKindName(kind)).Bind(2, campaignId).Bind(3, ostrakUid).Bind(4, NowMs()).Run();
}

// publish runs with mutex_ held and the transaction open, so it must not call back into this
// Database: it would wait for its own lock.
std::int64_t Database::AddConfigVersion(const std::string& origin, const std::string& document,
                                        const std::function<void()>& publish) {
  const std::lock_guard lock(mutex_);
  SqliteTransaction transaction(db_);
  SqliteStatement insert(db_, "INSERT INTO config_versions (saved_at_ms, origin, document) VALUES (?1, ?2, ?3)");
  insert.Bind(1, NowMs()).Bind(2, origin).Bind(3, document).Run();
  // The row id is the version number, as version is the table's INTEGER PRIMARY KEY. It is read
  // under the lock, before another insert on this connection can change it.
  const std::int64_t version = sqlite3_last_insert_rowid(db_);
  // Must stay ahead of Commit: an exception from here leaves the method before the version is
  // committed.
  publish();
  transaction.Commit();
  return version;
}

// Counts rows; it does not give the highest version number.
std::int64_t Database::ConfigVersionCount() {
  const std::lock_guard lock(mutex_);
  SqliteStatement count(db_, "SELECT COUNT(*) FROM config_versions");
  return count.Step() ? count.ColumnInteger(0) : 0;
}

namespace {

// The indexes follow the SELECT order version, saved_at_ms, origin, document, which both callers
// must keep. The statement has to stand on a row, after a Step that returned true.
ConfigVersion ReadConfigVersion(const SqliteStatement& row) {
  return ConfigVersion{row.ColumnInteger(0), row.ColumnInteger(1), row.ColumnText(2), row.ColumnText(3)};
}

}  // namespace

// With versions 1 to 5 and a limit of 2 it returns 5 and 4, each with its full document. A limit
// of 0 gives an empty list.
std::vector<ConfigVersion> Database::RecentConfigVersions(std::size_t limit) {
  const std::lock_guard lock(mutex_);
  SqliteStatement query(db_,
                        "SELECT version, saved_at_ms, origin, document FROM config_versions "
                        "ORDER BY version DESC LIMIT ?1");
  query.Bind(1, static_cast<std::int64_t>(limit));
  std::vector<ConfigVersion> versions;
  while (query.Step()) {
    versions.push_back(ReadConfigVersion(query));
  }
  return versions;
}

std::optional<ConfigVersion> Database::FindConfigVersion(std::int64_t version) {
  const std::lock_guard lock(mutex_);
  SqliteStatement query(db_, "SELECT version, saved_at_ms, origin, document FROM config_versions WHERE version = ?1");
  query.Bind(1, version);
  if (!query.Step()) {
    return std::nullopt;
  }
  return ReadConfigVersion(query);
}

// query must not call other methods of this Database, which would block on the lock held here, and
// must not keep the connection after it returns. If it throws, the lock is released and the
// exception goes on to the caller.
void Database::Read(const std::function<void(sqlite3*)>& query) {
  const std::lock_guard lock(mutex_);
  query(db_);
}

}  // namespace ostrak::devserver
