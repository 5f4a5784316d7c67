#pragma once
// A headless world with the null audio back end (a clip plays for exactly its length on the game
// clock), a fresh preference store, and a sound system built as the boot scene has it: a mixer with
// the four groups, a music player, effect and ambience player templates and a table of short clips.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/SoundSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
class Template;
}

class SoundSystemFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  // Every clip of the table lasts this long.
  static constexpr double kClipSeconds = 0.1;

  SoundSystemFixture();
  ~SoundSystemFixture() override;

  // Creates the sound system; the first frame (its Start) runs unless asked not to.
  SoundSystem& MakeSoundSystem(bool runFirstFrame = true);
  // A template whose root carries an audio source, or, when broken, none.
  static std::shared_ptr<engine::Template> PlayerTemplate(bool broken = false);
  void Frames(int count);
  float Level(const char* parameter) const;
  // What a new run of the game sees: the store closed and opened again from its file.
  void ReopenStore() const;

  testing_support::TempFolder folder;
  testing_support::LogCapture log;
  engine::World world;
  engine::audio::AudioSystem audioSystem{world, engine::audio::AudioOutput::None};
  SoundSystem* sound = nullptr;
};
