/*
 * Runs ostrak-devserver as a child process for a test, with a data folder and a copy of the
 * content of its own. The constructor returns only after the child has printed the port it listens
 * on, so requests can follow at once. From then on a test can replace served files and read the
 * recorded link hits straight from the server's database. Stop ends the child and may be called
 * more than once.
 */
#include "crosspromo/DevServer.h"

#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace crosspromo_test {
namespace {

constexpr int STARTUP_TIMEOUT_MS = 10000;

// The deadline covers the whole line, not each byte: if the first byte takes 4 s, 6 s are left for
// the rest. The steady clock keeps it right when the system time is changed.
std::string ReadFirstLine(int fd) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(STARTUP_TIMEOUT_MS);
  while (line.empty() || line.back() != '\n') {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd pending{fd, POLLIN, 0};
    // The time left is checked before the call because poll takes a negative timeout as waiting
    // for ever.
    if (left.count() <= 0 || poll(&pending, 1, static_cast<int>(left.count())) <= 0)
      throw std::runtime_error("ostrak-devserver said nothing in time: " + line);
    char c = 0;
    if (read(fd, &c, 1) != 1) throw std::runtime_error("ostrak-devserver ended before listening: " + line);
    line += c;
  }
  return line;
}

}  // namespace

DevServer::DevServer() : contentDir_(folder_.path() / "content") {
  // A copy, so that WriteContent changes what this server serves and not the build's own files.
  std::filesystem::copy(std::filesystem::path(OSTRAK_BINARY_DIR) / "server-content", contentDir_,
                        std::filesystem::copy_options::recursive);
  const std::string binary = (std::filesystem::path(OSTRAK_BINARY_DIR) / "ostrak-devserver").string();
  // Port 0 lets the system pick a free port, so servers running side by side do not collide; the
  // first line of output tells which it was.
  std::vector<std::string> arguments{
      binary, "--port", "0", "--data", (folder_.path() / "data").string(), "--content", contentDir_.string()};
  std::vector<char*> argv;
  // The pointers lead into the strings of arguments, which must stay unchanged until execv. The
  // list ends with a null pointer, as execv requires.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execv(binary.c_str(), argv.data());
    // Reached only when execv failed. _exit skips the exit handlers and stream buffers copied from
    // the parent, which exit would run and flush a second time.
    _exit(127);
  }
  // While the parent held this end open, read would never report the end of the output if the
  // child died early.
  close(fds[1]);
  std::string line;
  try {
    line = ReadFirstLine(fds[0]);
  } catch (...) {
    close(fds[0]);
    // The destructor does not run for an object whose constructor throws, so the child is ended
    // here.
    Stop();
    throw;
  }
  close(fds[0]);
  const std::string prefix = "listening on 127.0.0.1:";
  if (line.rfind(prefix, 0) != 0) throw std::runtime_error("unexpected first line from ostrak-devserver: " + line);
  port_ = std::stoi(line.substr(prefix.size()));
}

DevServer::~DevServer() { Stop(); }

void DevServer::Stop() {
  // Also keeps kill from getting 0 or -1, which stand for a whole group of processes rather than
  // one.
  if (pid_ <= 0) return;
  // Not SIGTERM: a graceful end waits for the game's idle keep-alive connections to time out.
  kill(pid_, SIGKILL);
  // Collects the ended child, which would otherwise stay behind as a zombie.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void DevServer::WriteContent(const std::string& relativePath, const std::string& bytes) const {
  const auto file = contentDir_ / relativePath;
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so the file is written out and closed by the end of this statement.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::pair<std::string, std::string>> DevServer::PromoLinkHits() const {
  std::vector<std::pair<std::string, std::string>> hits;
  sqlite3* database = nullptr;
  const auto file = folder_.path() / "data" / "ostrak-devserver.sqlite3";
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite can hand out a handle even when opening fails, and it has to be closed all the same.
    sqlite3_close(database);
    throw std::runtime_error("cannot open " + file.string());
  }
  // The server may be writing at this moment; a locked database is tried again for up to 2 s.
  sqlite3_busy_timeout(database, 2000);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, "SELECT kind, campaign_id FROM promo_link_hits ORDER BY id", -1, &statement,
                         nullptr) == SQLITE_OK) {
    // The column texts are valid only until the next step, so each is copied into a string at
    // once.
    while (sqlite3_step(statement) == SQLITE_ROW)
      hits.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
  }
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return hits;
}

}  // namespace crosspromo_test
