#pragma once
// What the song-writing tests share: taps written by the tests themselves, the frames at which a
// shipped script's taps begin, and an ear on every sound player of the level.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "support/LevelHarness.h"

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
  const auto parsed = engine::InputScript::Load(script);
  EXPECT_TRUE(parsed) << parsed.error();
  std::vector<uint64_t> frames;
  if (!parsed) return frames;
  for (const engine::ScriptedTouch& touch : parsed->events())
    if (touch.phase == engine::TouchPhase::Began) frames.push_back(touch.frame);
  return frames;
}

// One clip starting on a player, and the frame (since the game began) it started in.
struct WriteSongClipHeard {
  std::string clip;
  uint64_t frame;
};

// Call Listen after every frame: it notes each clip that has started since the frame before.
class WriteSongEar {
 public:
  void Listen(testing_support::LevelHarness& level) {
    std::vector<Playing> now;
    for (const engine::audio::AudioSource* source : level.world().FindObjectsOfType<engine::audio::AudioSource>()) {
      if (!source->isPlaying() || !source->clip()) continue;
      now.push_back({source, source->clip().get()});
      if (std::find(playing_.begin(), playing_.end(), now.back()) == playing_.end())
        heard.push_back({source->clip()->name(), level.framesSinceBegin()});
    }
    playing_ = std::move(now);
  }
  // Runs frames, listening after each.
  void RunFrames(testing_support::LevelHarness& level, int count) {
    for (int frame = 0; frame < count; ++frame) {
      level.RunFrames(1);
      Listen(level);
    }
  }
  // The clips heard whose names start so ("Note_" for the melody's tones), in order.
  std::vector<WriteSongClipHeard> Heard(const std::string& prefix) const {
    std::vector<WriteSongClipHeard> out;
    for (const WriteSongClipHeard& clip : heard)
      if (clip.clip.rfind(prefix, 0) == 0) out.push_back(clip);
    return out;
  }

  std::vector<WriteSongClipHeard> heard;

 private:
  struct Playing {
    const engine::audio::AudioSource* source;
    const engine::audio::AudioClip* clip;
    bool operator==(const Playing&) const = default;
  };
  std::vector<Playing> playing_;
};

}  // namespace
