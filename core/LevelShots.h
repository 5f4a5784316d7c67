#pragma once
// Keeps two pictures of every level played (--level-shots DIR): <level>_first.png, the first frame
// in which the level runs, and <level>_last.png, the frame in which it is won or lost, before the
// host's result view comes up. A level played again (a retry) replaces its pair. Only those frames
// reach the window, since software GL spends tens of milliseconds on every drawn frame.
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace BaseGame {
class BaseGame;
}

class LevelShots : public engine::Component {
  OSTRAK_OBJECT(LevelShots)

 public:
  static constexpr const char* TAG = "[LevelShots]";
  static constexpr const char* FIRST_SUFFIX = "_first.png";
  static constexpr const char* LAST_SUFFIX = "_last.png";

  // The folder the pictures go to; it must exist.
  std::filesystem::path folder;

  void Start() override;
  // After the frame's routines, where the host begins a level, and before the frame is drawn.
  void LateUpdate() override;

 private:
  void CaptureThisFrame(const std::string& fileName);
  engine::Routine SaveAtEndOfFrame(std::filesystem::path file);

  engine::Ref<BaseGame::BaseGame> firstShotGame;
  engine::Ref<BaseGame::BaseGame> lastShotGame;
};
