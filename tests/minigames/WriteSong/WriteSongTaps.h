#pragma once
// Taps for the song-writing tests: scripts written by the tests themselves, and the frames at which
// a shipped script's taps begin.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

namespace {

// A short tap on the trigger zone, as the solution scripts tap.
inline std::string WriteSongTapAt(uint64_t frame) {
  return R"({"frame": )" + std::to_string(frame) +
         R"(, "id": 0, "object": "TriggerZone", "drag": [[0, 0, 0]], "every": 2})";
}

// One tap every `step` frames from `first` up to `last`.
inline std::string WriteSongTapsEvery(uint64_t first, uint64_t last, uint64_t step) {
  std::string script = "[";
  for (uint64_t frame = first; frame <= last; frame += step)
    script += (frame == first ? "" : ",") + WriteSongTapAt(frame);
  return script + "]";
}

inline std::vector<uint64_t> WriteSongTapFrames(const std::filesystem::path& script) {
  engine::InputScript parsed;
  std::string error;
  EXPECT_TRUE(engine::InputScript::Load(script, parsed, error)) << error;
  std::vector<uint64_t> frames;
  for (const engine::ScriptedTouch& touch : parsed.events())
    if (touch.phase == engine::TouchPhase::Began) frames.push_back(touch.frame);
  return frames;
}

}  // namespace
