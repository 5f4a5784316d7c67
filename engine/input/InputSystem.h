#pragma once
// Settles the input of every frame (first thing in the frame, after the window's events) and
// plays input scripts: scripted touches replace the mouse until the script's last touch is over.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {

class InputSystem {
 public:
  InputSystem();

  // Plays a script whose frame f is game frame startFrame + f (game frames count from 1). Events
  // already due happen on the next frame.
  void PlayScript(InputScript script, uint64_t startFrame = 0);
  void StopScript();
  bool scriptPlaying() const { return playing_; }

  void BeginFrame();

 private:
  void AdvanceScript(uint64_t frame);

  InputScript script_;
  size_t next_ = 0;
  uint64_t start_ = 0;
  bool playing_ = false;
  std::map<int, Touch> active_;
  std::vector<Touch> scripted_;
};

}  // namespace engine
