/*
 * Runs the backend as a child process and watches it from outside: the port comes from the child's
 * first line of output, stored events from its SQLite file, and answered requests from its
 * redirected error output. The constructor returns only after that first line has been read and
 * its port parsed, so the other methods can rely on both. Each query opens its own connection, so
 * no database state is held between calls and rows can still be read after Stop.
 */
#include "support/DevServer.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace testing_support {
namespace {

constexpr int STARTUP_TIMEOUT_MS = 10000;

// Reads byte by byte, so nothing beyond the newline is taken, and returns the line with its
// newline. One deadline covers the whole line: if 4000 ms have gone, the next poll waits at most
// 6000 ms, however slowly the bytes come.
std::string ReadFirstLine(int fd) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(STARTUP_TIMEOUT_MS);
  while (line.empty() || line.back() != '\n') {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd pending{fd, POLLIN, 0};
    // The time left is tested first because a negative timeout would make poll wait without limit.
    if (left.count() <= 0 || poll(&pending, 1, static_cast<int>(left.count())) <= 0)
      throw std::runtime_error("ostrak-devserver said nothing in time: " + line);
    char c = 0;
    // A read of 0 bytes means that every write end of the pipe is closed, as when the child has
    // exited.
    if (read(fd, &c, 1) != 1) throw std::runtime_error("ostrak-devserver ended before listening: " + line);
    line += c;
  }
  return line;
}

class Database {
 public:
  explicit Database(const std::filesystem::path& file) {
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database.
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      // The message is copied before the handle it belongs to is closed. Closing by hand is needed
      // because a constructor that throws does not run its destructor.
      const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw std::runtime_error("cannot open the server database " + file.string() + ": " + message);
    }
    // The server process uses the same file, so a lock it holds is waited for, up to 5 seconds,
    // before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
  }
  ~Database() { sqlite3_close(db_); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Statements that give no rows, such as CREATE TRIGGER, take the same path: the first step
  // returns SQLITE_DONE and the result is empty.
  std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
      throw std::runtime_error("bad statement " + sql + ": " + sqlite3_errmsg(db_));
    std::vector<std::vector<std::string>> rows;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = sqlite3_column_text(statement, column);
        // SQL NULL comes back as a null pointer, from which a string must not be built.
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
      }
      rows.push_back(std::move(row));
    }
    // Finalized before the check, so the throw does not leave a statement open that would keep
    // sqlite3_close from closing the connection.
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE) throw std::runtime_error("statement failed: " + sql + ": " + sqlite3_errmsg(db_));
    return rows;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Channel names come from the tests themselves; quoting keeps a stray quote from changing the SQL.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // A quote inside an SQL literal is written twice: it's becomes 'it''s'.
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string Base64Of(const std::string& text) {
  // Every 3 bytes, or part of them, become 4 characters, and EVP_EncodeBlock adds a closing NUL.
  // For 4 bytes that is 4 * 2 + 1 = 9; the returned length is 8, and the resize drops the NUL.
  std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  encoded.resize(static_cast<size_t>(length));
  return encoded;
}

DevServer::DevServer(const std::filesystem::path& folder)
    : dataDir_(folder / "server-data"),
      contentDir_(folder / "server-content"),
      requestLog_(folder / "server-requests.log") {
  std::filesystem::create_directories(dataDir_);
  // Nothing is overwritten: a content file that is already in the folder makes the copy throw, so
  // each server needs a folder of its own.
  std::filesystem::copy(std::filesystem::path(OSTRAK_BINARY_DIR) / "server-content", contentDir_,
                        std::filesystem::copy_options::recursive);
  const std::string binary = (std::filesystem::path(OSTRAK_BINARY_DIR) / "ostrak-devserver").string();
  std::vector<std::string> arguments{
      binary, "--port", "0", "--data", dataDir_.string(), "--content", contentDir_.string()};
  // The pointers lead into the strings of arguments, which must stay unchanged until execv. The
  // array is built before the fork, so the child does not have to allocate.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(fds[1], STDOUT_FILENO);
    // The server notes every request it answers on its error output.
    const int log = open(requestLog_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) dup2(log, STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    execv(binary.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffered output inherited
    // from the test process.
    _exit(127);
  }
  // The parent must give up its write end, or a child that dies early would not show as end of
  // file and the wait would last the full timeout.
  close(fds[1]);
  std::string line;
  try {
    line = ReadFirstLine(fds[0]);
  } catch (const std::runtime_error& error) {
    close(fds[0]);
    // The destructor does not run after a throw here, so the child is ended by hand, before its
    // log is read for the message.
    Stop();
    std::ifstream log(requestLog_);
    const std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    throw std::runtime_error(std::string(error.what()) + "\n" + said);
  }
  close(fds[0]);
  const std::string prefix = "listening on 127.0.0.1:";
  if (line.rfind(prefix, 0) != 0) {
    Stop();
    throw std::runtime_error("unexpected first line from ostrak-devserver: " + line);
  }
  // stoi stops at the newline: "40123\n" gives 40123.
  port_ = std::stoi(line.substr(prefix.size()));
}

DevServer::~DevServer() { Stop(); }

// May be called repeatedly: pid_ goes back to -1, so the destructor does nothing after an explicit
// Stop. The guard matters because kill with pid -1 would signal every process the user may signal.
void DevServer::Stop() {
  if (pid_ <= 0) return;
  // Not SIGTERM: a graceful end waits for the game's idle keep-alive connections to time out,
  // seconds per test, and the tests are done with the server by now.
  kill(pid_, SIGKILL);
  // Collects the killed child so that it does not stay a zombie; once this returns, the server has
  // ended.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string DevServer::GameInfoOverrides() const { return R"({"apiURL": ")" + Base64Of(BaseAddress()) + R"("})"; }

void DevServer::WriteContent(const std::string& relativePath, const std::string& bytes) const {
  const auto file = contentDir_ / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::vector<std::string>> DevServer::Query(const std::string& sql) const {
  Database database(dataDir_ / "ostrak-devserver.sqlite3");
  return database.Rows(sql);
}

int DevServer::EventCount(const std::string& channel) const {
  // COUNT(*) gives exactly one row even when no event matches, so both at(0) calls find a value.
  return std::stoi(Query("SELECT COUNT(*) FROM events WHERE channel = " + Quoted(channel)).at(0).at(0));
}

std::vector<std::string> DevServer::EventNames(const std::string& channel) const {
  std::vector<std::string> names;
  for (const auto& row : Query("SELECT event_name FROM events WHERE channel = " + Quoted(channel) + " ORDER BY id"))
    names.push_back(row.at(0));
  return names;
}

// The trigger is stored in the database itself, so it also acts on the server's own connection. A
// second call without AcceptEvents between throws, because the trigger already exists.
void DevServer::RefuseEvents() const {
  Query("CREATE TRIGGER refuse_events BEFORE INSERT ON events BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
}

void DevServer::AcceptEvents() const { Query("DROP TRIGGER IF EXISTS refuse_events"); }

std::vector<std::pair<std::string, std::string>> DevServer::PromoLinkHits() const {
  std::vector<std::pair<std::string, std::string>> hits;
  for (const auto& row : Query("SELECT kind, campaign_id FROM promo_link_hits ORDER BY id"))
    hits.emplace_back(row.at(0), row.at(1));
  return hits;
}

std::vector<std::string> DevServer::Requests() const {
  constexpr std::string_view PREFIX = "[devserver] ";
  std::vector<std::string> requests;
  std::ifstream in(requestLog_);
  // Other lines of the error output are skipped: "[devserver] GET /a 200" is kept as "GET /a 200".
  for (std::string line; std::getline(in, line);)
    if (line.rfind(PREFIX, 0) == 0) requests.push_back(line.substr(PREFIX.size()));
  return requests;
}

// The added space makes the path match whole: "GET /a" does not match "GET /ab 200". The status is
// not looked at, so a refused request counts too.
bool DevServer::Received(const std::string& methodAndPath) const {
  for (const std::string& request : Requests())
    if (request.rfind(methodAndPath + " ", 0) == 0) return true;
  return false;
}

}  // namespace testing_support
