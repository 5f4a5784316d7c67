/*
 * Turns a script's events into the touch list that Input gets each frame. BeginFrame advances the
 * script first and then passes Input either scripted_ or null, so the touches are settled before
 * Input reads them. active_ keeps the touches by id, with their positions, from one frame to the
 * next, and next_ is the first event not yet played.
 */
#include "engine/input/InputSystem.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace engine {

InputSystem::InputSystem() { Input::Reset(); }

void InputSystem::PlayScript(InputScript script, uint64_t startFrame) {
  script_ = std::move(script);
  next_ = 0;
  start_ = startFrame;
  active_.clear();
  playing_ = !script_.events().empty();
}

void InputSystem::StopScript() {
  playing_ = false;
  active_.clear();
}

void InputSystem::AdvanceScript(uint64_t frame) {
  // An ended touch was reported in the frame before, so it goes now, and its id can begin again in
  // this frame.
  std::erase_if(active_, [](const auto& entry) {
    return entry.second.phase == TouchPhase::Ended || entry.second.phase == TouchPhase::Canceled;
  });
  for (auto& [id, touch] : active_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = glm::vec2(0);
  }
  std::set<int> touched;
  const auto& events = script_.events();
  while (next_ < events.size() && start_ + events[next_].frame <= frame) {
    const ScriptedTouch& e = events[next_];
    // next_ stays here, so later events of other touches wait too and the script's order holds. If
    // touch 0 has two events due in game frame 5, the first plays in 5 and the second in 6.
    if (!touched.insert(e.id).second) break;  // one event per touch and frame; the rest wait
    ++next_;
    Touch& touch = active_[e.id];
    touch.fingerId = e.id;
    const glm::vec2 position = e.hasPosition ? Place(e, touch.position) : touch.position;
    touch.deltaPosition = e.phase == TouchPhase::Began ? glm::vec2(0) : position - touch.position;
    touch.position = position;
    touch.phase = e.phase;
    if (e.phase == TouchPhase::Moved && touch.deltaPosition == glm::vec2(0)) touch.phase = TouchPhase::Stationary;
  }
  scripted_.clear();
  for (const auto& [id, touch] : active_) scripted_.push_back(touch);
  // The last ended touch is still in active_ in its own frame, so playing_ stays true until that
  // frame has been reported and drops one frame later.
  if (next_ >= events.size() && active_.empty()) playing_ = false;
}

glm::vec2 InputSystem::Place(const ScriptedTouch& event, const glm::vec2& previous) const {
  if (event.at.space == ScriptPoint::Space::Screen) {
    // With a reference width of 1080, x = 540 on a screen 720 pixels wide becomes 360.
    const glm::vec2 toScreen(static_cast<float>(Screen::width()) / Screen::kReferenceWidth,
                             static_cast<float>(Screen::height()) / Screen::kReferenceHeight);
    return glm::vec2(event.at.point) * toScreen;
  }
  const Expected<glm::vec2> placed =
      resolver_ ? resolver_(event.at) : Expected<glm::vec2>::Fail("nothing places world points here");
  if (placed) return *placed;
  LogSink::Write(LogSeverity::Error, "input script, touch " + std::to_string(event.id) + " at frame " +
                                         std::to_string(event.frame) + ": " + placed.error() +
                                         "; the touch stays where it was");
  return previous;
}

void InputSystem::BeginFrame() {
  if (playing_) AdvanceScript(Time::frameCount());
  Input::BeginFrame(playing_ ? &scripted_ : nullptr);
}

}  // namespace engine
