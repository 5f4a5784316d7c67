#include "engine/app/SessionRecorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/render/Screen.h"

namespace engine {
namespace {

struct RecordingFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct Recording {
  std::unique_ptr<std::FILE, RecordingFileCloser> file;
  // The touches that are down as written so far, where the recording last put them.
  std::map<int, glm::vec2> down;
};

Recording& SharedRecording() {
  static Recording recording;
  return recording;
}

const char* RecordedPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Stationary:
      return "stationary";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Canceled:
      return "canceled";
  }
  return "canceled";
}

// Scripts place their pixels on the real screen by these factors; the recording undoes them. On
// the reference screen itself the factor is exactly one, so positions come back bit for bit.
glm::vec2 ToReferencePixels(glm::vec2 screen) {
  const glm::vec2 toReference(static_cast<float>(Screen::kReferenceWidth) / static_cast<float>(Screen::width()),
                              static_cast<float>(Screen::kReferenceHeight) / static_cast<float>(Screen::height()));
  return screen * toReference;
}

void AppendRecordedTouch(std::string& lines, uint64_t frame, int id, TouchPhase phase, glm::vec2 at) {
  // Written as doubles, floats read back exactly.
  const nlohmann::json entry = {{"frame", frame},
                                {"id", id},
                                {"phase", RecordedPhaseName(phase)},
                                {"x", static_cast<double>(at.x)},
                                {"y", static_cast<double>(at.y)}};
  lines += entry.dump() + "\n";
}

void WriteRecorded(const std::string& lines) {
  std::FILE* file = SharedRecording().file.get();
  if (!file || lines.empty()) return;
  std::fwrite(lines.data(), 1, lines.size(), file);
  std::fflush(file);
}

}  // namespace

Status SessionRecorder::Open(const std::string& path, uint64_t seed) {
  Close();
  if (path.empty()) return Status::Ok();
  SharedRecording().file.reset(std::fopen(path.c_str(), "w"));
  if (!SharedRecording().file)
    return Status::Fail("cannot write the recording " + path + " (" + std::strerror(errno) + ")");
  WriteRecorded(nlohmann::json{{"seed", seed}}.dump() + "\n");
  return Status::Ok();
}

bool SessionRecorder::enabled() { return static_cast<bool>(SharedRecording().file); }

void SessionRecorder::RecordTouches(uint64_t frame, const std::vector<Touch>& touches) {
  if (!enabled()) return;
  std::map<int, glm::vec2>& down = SharedRecording().down;
  std::string lines;
  std::set<int> present;
  for (const Touch& touch : touches) present.insert(touch.fingerId);
  // A script cut short (a notice covering the level stops the autoplayer's) takes its touch away
  // without an end; the recording ends it, so that the replay lifts it too.
  for (auto it = down.begin(); it != down.end();) {
    if (present.contains(it->first)) {
      ++it;
      continue;
    }
    AppendRecordedTouch(lines, frame, it->first, TouchPhase::Canceled, it->second);
    it = down.erase(it);
  }
  for (const Touch& touch : touches) {
    const glm::vec2 at = ToReferencePixels(touch.position);
    const bool isDown = down.contains(touch.fingerId);
    TouchPhase phase = touch.phase;
    if (phase == TouchPhase::Stationary && isDown) continue;  // a script's touch stays where it is
    if (!isDown) {
      // Only a touch first seen here can begin; one that ends where it first shows was never down.
      if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) continue;
      phase = TouchPhase::Began;
    } else if (phase == TouchPhase::Began) {
      // A new touch under the same finger in the frame the old one vanished: a script may not begin
      // a touch that is down, so it carries on as the old one, moved to where the new one began.
      phase = TouchPhase::Moved;
    }
    AppendRecordedTouch(lines, frame, touch.fingerId, phase, at);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
      down.erase(touch.fingerId);
    else
      down[touch.fingerId] = at;
  }
  WriteRecorded(lines);
}

void SessionRecorder::RecordLevel(uint64_t frame, const std::string& level) {
  if (enabled()) WriteRecorded(nlohmann::json{{"frame", frame}, {"level", level}}.dump() + "\n");
}

void SessionRecorder::Close() {
  SharedRecording().file.reset();
  SharedRecording().down.clear();
}

}  // namespace engine
