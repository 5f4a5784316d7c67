#include "server/src/ConnectionQueue.h"
#include "server/src/Content.h"
#include "server/src/Database.h"
#include "server/src/Handlers.h"
#include "server/src/HttpStatus.h"
#include "server/src/Options.h"
#include "server/src/Reply.h"
#include "server/src/Router.h"
#include "server/src/SignalStopper.h"
#include "server/src/SqliteStatement.h"
#include "server/src/Url.h"

#include <httplib.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

using namespace ostrak::devserver;

constexpr std::size_t MAX_BODY_BYTES = 1024 * 1024;  // far above a batch of five events
// A client silent this long while sending its request, or between requests, loses its connection:
// each one holds a worker meanwhile.
constexpr int READ_TIMEOUT_SECONDS = 2;
constexpr int WRITE_TIMEOUT_SECONDS = 5;
constexpr int KEEP_ALIVE_SECONDS = 2;
// Sets a wrong command line apart from EXIT_FAILURE, which stands for a server that could not
// start or run.
constexpr int EXIT_USAGE = 2;

std::string ErrorText(int status) {
  switch (status) {
    case http_status::NOT_FOUND:
      return "no such endpoint";
    case http_status::PAYLOAD_TOO_LARGE:
      return "the request body is too large";
    default:
      return "request refused with HTTP " + std::to_string(status);
  }
}

void ConfigureServer(httplib::Server& server) {
  server.set_payload_max_length(MAX_BODY_BYTES);
  server.set_read_timeout(READ_TIMEOUT_SECONDS);
  server.set_write_timeout(WRITE_TIMEOUT_SECONDS);
  server.set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
  server.new_task_queue = [] { return new ConnectionQueue(); };
  server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
    // Path only: queries and bodies may carry player ids and push tokens. Requests are served
    // on several threads, so each line is written whole, one at a time, or lines interleave.
    const std::string line =
        "[devserver] " + request.method + ' ' + request.path + ' ' + std::to_string(response.status) + '\n';
    static std::mutex logLock;
    const std::lock_guard<std::mutex> hold(logLock);
    std::cerr << line << std::flush;
  });
  // Errors that httplib answers itself (unknown path, body too large) get the same JSON shape as
  // the handlers' own.
  const httplib::Server::HandlerWithResponse fillEmptyError = [](const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    ReplyError(response, response.status, ErrorText(response.status));
    return httplib::Server::HandlerResponse::Handled;
  };
  server.set_error_handler(fillEmptyError);
}

void AddAllRoutes(Router& router, const ServiceContext& context, const DashboardSettings& dashboard) {
  AddIdentityRoutes(router, context);
  AddConfigRoutes(router, context);
  AddTrackingRoutes(router, context);
  AddPromoRoutes(router, context);
  AddPushRoutes(router, context);
  AddContentRoutes(router, context);
  AddDashboardRoutes(router, context, dashboard);
}

// Raises its flag when the scope it lives in ends, however it ends.
struct RunOverFlag {
  std::atomic<bool>& flag;
  ~RunOverFlag() { flag = true; }
};

int Run(const ServerOptions& options) {
  std::error_code error;
  std::filesystem::create_directories(options.dataDir, error);
  if (error) {
    std::cerr << "cannot create the data folder " << options.dataDir << ": " << error.message() << '\n';
    return EXIT_FAILURE;
  }
  Database database(options.dataDir);
  const Content content(options.contentDir);

  httplib::Server server;
  // httplib's stop() does nothing before the server listens, so a signal that comes right after
  // start-up (a test that restarts the backend at once) would be lost and the server would never
  // end: the stopper waits until the server listens, or until this run is over without listening.
  std::atomic<bool> runOver{false};
  SignalStopper stopper([&server, &runOver] {
    while (!server.is_running() && !runOver) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.stop();
  });
  // Declared after the stopper, so it is destroyed first: the stopper's waiter is then free to end.
  const RunOverFlag runOverOnReturn{runOver};
  ConfigureServer(server);
  // httplib listens with a backlog of five: a burst of connections beyond that waits for the
  // client's one-second retry. The listening socket is kept to widen it once bound.
  socket_t listening = INVALID_SOCKET;
  server.set_socket_options([&listening](socket_t socket) {
    httplib::default_socket_options(socket);
    listening = socket;
  });
  Router router(server, options.token);
  const bool hasOperatorPassword = !options.operatorPassword.empty();
  AddAllRoutes(
      router, ServiceContext{database, content},
      DashboardSettings{hasOperatorPassword ? options.operatorPassword : options.token, options.buildSettingsFile});

  int port = options.port;
  if (port == 0) {
    port = server.bind_to_any_port(options.bindAddress);
  } else if (!server.bind_to_port(options.bindAddress, port)) {
    port = -1;
  }
  if (port <= 0) {
    std::cerr << "cannot listen on " << FormatAuthority(options.bindAddress, options.port) << '\n';
    return EXIT_FAILURE;
  }
  if (listening != INVALID_SOCKET) {
    ::listen(listening, SOMAXCONN);
  }
  // Tests and scripts wait for this line before they send the first request.
  std::cout << "listening on " << FormatAuthority(options.bindAddress, port) << std::endl;
  // Which secret opens the dashboard, never the secret itself.
  std::cout << "dashboard at http://" << FormatAuthority(options.bindAddress, port) << "/dashboard (sign in with "
            << (hasOperatorPassword ? "the operator password" : "the backend's token") << ")" << std::endl;
  const bool stoppedCleanly = server.listen_after_bind();
  return stoppedCleanly ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::signal(SIGPIPE, SIG_IGN);  // a client hanging up mid-answer must not end the server
  const std::string programName = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "ostrak-devserver";
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (parsed.helpRequested) {
    std::cout << UsageText(programName);
    return EXIT_SUCCESS;
  }
  if (!parsed.options) {
    std::cerr << programName << ": " << parsed.error << "\n\n" << UsageText(programName);
    return EXIT_USAGE;
  }
  try {
    return Run(*parsed.options);
  } catch (const DatabaseError& failure) {
    std::cerr << programName << ": " << failure.what() << '\n';
  } catch (const ContentError& failure) {
    std::cerr << programName << ": " << failure.what() << '\n';
  }
  return EXIT_FAILURE;
}
