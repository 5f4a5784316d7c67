#pragma once
// Settles the input of every frame (first thing in the frame, after the window's events) and
// plays input scripts: scripted touches replace the mouse until the script's last touch is over.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Expected.h"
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

  // Places a script's world and object points on the screen (in real pixels), or says why it
  // cannot. The graphics runtime installs one that looks through the main camera.
  using PointResolver = std::function<Expected<glm::vec2>(const ScriptPoint& point)>;
  void SetPointResolver(PointResolver resolver) { resolver_ = std::move(resolver); }

  void BeginFrame();

 private:
  void AdvanceScript(uint64_t frame);
  // The touch's new position; a point that cannot be placed leaves it where it was, and says so.
  glm::vec2 Place(const ScriptedTouch& event, const glm::vec2& previous) const;

  InputScript script_;
  size_t next_ = 0;
  uint64_t start_ = 0;
  bool playing_ = false;
  std::map<int, Touch> active_;
  std::vector<Touch> scripted_;
  PointResolver resolver_;
};

}  // namespace engine
