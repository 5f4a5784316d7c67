/*
 * Puts the tag and the current user id in front of a message and passes the line to the engine's
 * log sink. Info and Warning first ask _isDebug and may stay silent, while Important and Error
 * write in every build. The id provider and the debug override are shared by all callers.
 */
#include "sdk/Logger.h"

#include "engine/core/Log.h"

namespace Ostrak {
namespace {

#ifdef OSTRAK_LOGGER_DEBUG
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

struct LoggerState {
  Logger::UserIdProvider userIdProvider;
  std::optional<bool> debugOverride;
};

// Built on first use, so logging also works while other static objects are still being
// constructed.
LoggerState& SharedLoggerState() {
  static LoggerState state;
  return state;
}

void Write(engine::LogSeverity severity, std::string_view message, std::string_view tag,
           const engine::Object* context) {
  engine::LogSink::Write(severity, Logger::FormatLine(message, tag), context);
}

}  // namespace

bool Logger::_isDebug() { return SharedLoggerState().debugOverride.value_or(kDebugBuild); }

void Logger::SetUserIdProvider(UserIdProvider provider) { SharedLoggerState().userIdProvider = std::move(provider); }

void Logger::OverrideDebugForTests(std::optional<bool> isDebug) { SharedLoggerState().debugOverride = isDebug; }

// Tag "[A]", id "42" and message "ready" give "[A][42]ready"; no space is added. The provider runs
// for every line, so it must not log through Logger itself, or the calls would recurse without
// end.
std::string Logger::FormatLine(std::string_view message, std::string_view tag) {
  std::string line(tag);
  if (const UserIdProvider& provider = SharedLoggerState().userIdProvider) {
    const std::string id = provider();
    if (!id.empty()) line += "[" + id + "]";
  }
  line += message;
  return line;
}

void Logger::Info(std::string_view mess, std::string_view tag, const engine::Object* context) {
  if (_isDebug()) Write(engine::LogSeverity::Info, mess, tag, context);
}

void Logger::Warning(std::string_view mess, std::string_view tag, const engine::Object* context) {
  if (_isDebug()) Write(engine::LogSeverity::Warning, mess, tag, context);
}

void Logger::Important(std::string_view mess, std::string_view tag, const engine::Object* context) {
  Write(engine::LogSeverity::Info, mess, tag, context);
}

void Logger::Error(std::string_view message, std::string_view tag, const engine::Object* context) {
  Write(engine::LogSeverity::Error, message, tag, context);
}

}  // namespace Ostrak
