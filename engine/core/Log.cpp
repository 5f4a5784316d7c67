/*
 * Sends each line either to the listener or to stderr, with one mutex guarding the listener, the
 * verbose flag and the output. The state lives in function statics, built on first use, so logging
 * works even during static initialization.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}
LogSink::Listener& CurrentListener() {
  static LogSink::Listener listener;
  return listener;
}
bool& Verbose() {
  static bool verbose = true;
  return verbose;
}
const char* SeverityLabel(LogSeverity severity) {
  switch (severity) {
    case LogSeverity::Info:
      return "info";
    case LogSeverity::Warning:
      return "warning";
    case LogSeverity::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void LogSink::Write(LogSeverity severity, std::string_view text, const Object* context) {
  // Background loaders log too, so the sink is the one place that must be thread safe.
  std::lock_guard lock(SinkMutex());
  // The listener runs with the mutex held, so it must not call LogSink itself. It comes before the
  // verbose test and therefore gets Info lines too.
  if (CurrentListener()) {
    CurrentListener()(LogEntry{severity, std::string(text), context});
    return;
  }
  if (severity == LogSeverity::Info && !Verbose()) return;
  // The view need not end in a null character, so its length is passed along.
  std::fprintf(stderr, "%s: %.*s\n", SeverityLabel(severity), static_cast<int>(text.size()), text.data());
}

void LogSink::SetListener(Listener listener) {
  std::lock_guard lock(SinkMutex());
  CurrentListener() = std::move(listener);
}

void LogSink::SetVerbose(bool verbose) {
  std::lock_guard lock(SinkMutex());
  Verbose() = verbose;
}

}  // namespace engine
