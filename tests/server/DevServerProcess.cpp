/*
 * Runs the server binary as a child process and reaches it in two ways: a pipe on its standard
 * output, and HTTP on the loopback port it reports there. Spawn and ReadOutput serve both uses:
 * the constructor keeps the child and takes the port from its first line, while RunDevServerToExit
 * collects the whole output and the exit code. The pid is the shared state; it stays valid until
 * Stop has reaped the child.
 */
#include "server/DevServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Limits a whole ReadOutput call, so a command run to its end has these ten seconds for all of its
// output.
constexpr int STARTUP_TIMEOUT_MS = 10000;
constexpr time_t CLIENT_TIMEOUT_S = 5;

// fork + exec with stdout on a pipe; the read end is returned through outputFd.
pid_t Spawn(const std::vector<std::string>& arguments, int& outputFd) {
  int fds[2];
  if (pipe(fds) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const std::string binary = DevServerProcess::BinaryPath().string();
  std::vector<std::string> storage{binary};
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers refer into the strings of storage, so storage must be complete before this loop;
  // a later insert could move them.
  for (std::string& argument : storage) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) {
    throw std::runtime_error("fork failed");
  }
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execv(binary.c_str(), argv.data());
    // Reached only when execv failed. _exit skips the exit handlers and stream buffers copied from
    // the test process, and the parent then reads an immediate end of file.
    _exit(127);
  }
  // While the parent held this write end, the pipe would never report end of file after the
  // child's death.
  close(fds[1]);
  outputFd = fds[0];
  return pid;
}

// Reads up to the first newline, or everything until end of file when untilEof is set.
std::string ReadOutput(int fd, bool untilEof) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(STARTUP_TIMEOUT_MS);
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd pending{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&pending, 1, static_cast<int>(left.count())) <= 0) {
      throw std::runtime_error("ostrak-devserver printed nothing in time; so far: " + text);
    }
    std::array<char, 256> buffer{};
    // Line mode takes one byte at a time, so the newline can only be the last character read.
    const ssize_t count = read(fd, buffer.data(), untilEof ? buffer.size() : 1);
    if (count <= 0) {
      return text;
    }
    text.append(buffer.data(), static_cast<std::size_t>(count));
    if (!untilEof && text.back() == '\n') {
      return text;
    }
  }
}

int WaitForExit(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

std::filesystem::path DevServerProcess::BinaryPath() {
  return std::filesystem::path(OSTRAK_BINARY_DIR) / "ostrak-devserver";
}

DevServerProcess::DevServerProcess(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir,
                                   const std::vector<std::string>& extraArguments) {
  std::vector<std::string> arguments{"--port", "0", "--data", dataDir.string(), "--content", contentDir.string()};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  int outputFd = -1;
  pid_ = Spawn(arguments, outputFd);
  std::string line;
  try {
    line = ReadOutput(outputFd, false);
  } catch (...) {
    close(outputFd);
    // A constructor that throws gets no destructor call, so the child has to be ended and reaped
    // here.
    Stop();
    throw;
  }
  close(outputFd);

  const std::string prefix = "listening on 127.0.0.1:";
  if (line.rfind(prefix, 0) != 0) {
    Stop();
    throw std::runtime_error("unexpected first line from ostrak-devserver: " + line);
  }
  // std::stoi stops at the trailing newline: "40123\n" gives 40123.
  port_ = std::stoi(line.substr(prefix.size()));
}

DevServerProcess::~DevServerProcess() { Stop(); }

httplib::Client DevServerProcess::MakeClient() const {
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(CLIENT_TIMEOUT_S);
  client.set_read_timeout(CLIENT_TIMEOUT_S);
  return client;
}

int DevServerProcess::Stop() {
  // Lets the destructor follow an explicit Stop: the pid is reset once reaped, and kill with -1
  // would signal every process the user may signal.
  if (pid_ <= 0) {
    return -1;
  }
  kill(pid_, SIGTERM);
  // A server that ignores the signal fails the test that stops it instead of hanging the suite.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(STOP_TIMEOUT_S);
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      pid_ = -1;
      return STOP_TIMED_OUT;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pid_ = -1;
  // A death by signal is reported the way shells do it, so SIGTERM (15) gives 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

CommandOutcome RunDevServerToExit(const std::vector<std::string>& arguments) {
  int outputFd = -1;
  const pid_t pid = Spawn(arguments, outputFd);
  CommandOutcome outcome;
  try {
    outcome.standardOutput = ReadOutput(outputFd, true);
  } catch (...) {
    close(outputFd);
    kill(pid, SIGKILL);
    WaitForExit(pid);
    throw;
  }
  close(outputFd);
  outcome.exitCode = WaitForExit(pid);
  return outcome;
}
