#pragma once
// The --report file: one JSON object per line, appended as things finish (levels, the boot), and
// flushed at once so a run that is killed still leaves every line it reached.
#include <string>

#include "engine/core/Expected.h"
#include "engine/core/Reflection.h"

namespace engine {

class RunReport {
 public:
  // Opens (truncating) the report file; an empty path turns reporting off.
  static Status Open(const std::string& path);
  static bool enabled();
  static void Write(const Json& line);
  static void Close();
};

}  // namespace engine
