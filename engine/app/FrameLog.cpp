/*
 * Keeps one process-wide CSV file that Open replaces, Write adds a row to and Close ends. Whether
 * the file handle is set is also the on/off state, so Write does nothing until an Open with a path
 * has succeeded.
 */
#include "engine/app/FrameLog.h"

#include <cinttypes>
#include <cstdio>
#include <memory>

#include "engine/core/FrameTimings.h"

namespace engine {
namespace {

struct FrameLogCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, FrameLogCloser>& FrameLogFile() {
  static std::unique_ptr<std::FILE, FrameLogCloser> file;
  return file;
}

}  // namespace

Status FrameLog::Open(const std::string& path) {
  // Dropping the earlier file first means that an empty path or a failed fopen leaves the log off,
  // not still writing to the old file.
  FrameLogFile().reset();
  if (path.empty()) return Status::Ok();
  FrameLogFile().reset(std::fopen(path.c_str(), "w"));
  if (!FrameLogFile()) return Status::Fail("cannot write the frame log " + path);
  std::fputs("frame,seconds,total_ms,update_ms,physics_ms,render_ms,loading_ms,objects_built\n", FrameLogFile().get());
  return Status::Ok();
}

bool FrameLog::enabled() { return static_cast<bool>(FrameLogFile()); }

void FrameLog::Write(uint64_t frame, double seconds, const FrameTimings& timings) {
  if (!FrameLogFile()) return;
  // Buffered by stdio: a line per frame must not cost a system call per frame.
  std::fprintf(FrameLogFile().get(), "%" PRIu64 ",%.4f,%.3f,%.3f,%.3f,%.3f,%.3f,%d\n", frame, seconds, timings.total,
               timings.update(), timings.physics, timings.render, timings.loading, timings.objectsBuilt);
}

void FrameLog::Close() { FrameLogFile().reset(); }

}  // namespace engine
