#pragma once
// The engine's log sink. Game code logs through the Logger of the service library, which formats
// the line and hands it here; the sink prints it and lets tests capture what was written.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogSeverity { Info, Warning, Error };

struct LogEntry {
  LogSeverity severity;
  std::string text;
  const Object* context;  // the scene object the line is about, or none
};

class LogSink {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  static void Write(LogSeverity severity, std::string_view text, const Object* context = nullptr);
  // Replaces the printing of lines (tests); an empty listener restores printing to stderr.
  static void SetListener(Listener listener);
  // Lines at Info severity are not printed unless verbose output is on; listeners see all.
  static void SetVerbose(bool verbose);
};

}  // namespace engine
