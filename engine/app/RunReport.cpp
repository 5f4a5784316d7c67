/*
 * Holds one process-wide report file whose handle doubles as the on/off switch: Write returns at
 * once while it is unset, and a failed Open leaves it unset.
 */
#include "engine/app/RunReport.h"

#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, FileCloser>& ReportFile() {
  static std::unique_ptr<std::FILE, FileCloser> file;
  return file;
}

}  // namespace

Status RunReport::Open(const std::string& path) {
  ReportFile().reset();
  if (path.empty()) return Status::Ok();
  ReportFile().reset(std::fopen(path.c_str(), "w"));
  return ReportFile() ? Status::Ok() : Status::Fail("cannot write the report file " + path);
}

bool RunReport::enabled() { return static_cast<bool>(ReportFile()); }

void RunReport::Write(const Json& line) {
  if (!ReportFile()) return;
  // Without an indent, dump() puts the whole object on one line and escapes line breaks inside
  // strings, so one line stays one object.
  const std::string text = line.dump() + "\n";
  std::fwrite(text.data(), 1, text.size(), ReportFile().get());
  std::fflush(ReportFile().get());
}

void RunReport::Close() { ReportFile().reset(); }

}  // namespace engine
