/*
 * Gathers mouse and key events as they are fed and turns them into one steady state per frame. The
 * Feed methods only queue or add up; BeginFrame moves what they stored into the settled half of
 * one shared state, and the getters read that half alone. Answers therefore stay the same until
 * the next BeginFrame, which has to run before the frame's readers.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

namespace engine {
namespace {

constexpr int kButtons = 3;

struct InputState {
  // Fed since the last frame.
  std::array<std::deque<bool>, kButtons> buttonChanges;
  // Kept from frame to frame, unlike fedScroll, so a mouse that sends nothing stays where it was.
  glm::vec2 fedMouse{0};
  glm::vec2 fedScroll{0};
  std::vector<std::pair<KeyCode, bool>> keyChanges;
  // Settled for the frame.
  std::array<bool, kButtons> held{}, down{}, up{};
  glm::vec2 mouse{0}, previousMouse{0}, scroll{0};
  std::set<int> keysHeld, keysDown, keysUp;
  std::vector<Touch> touches;
  std::vector<Input::PointerSample> pointers;
  bool mouseTouch = false;
  bool mouseSeen = false;  // headless runs never have a mouse hovering anywhere
};

// One state for the whole process, built on the first call.
InputState& SharedInputState() {
  static InputState state;
  return state;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(SharedInputState().touches.size()); }

// The default touch has phase Began and finger id 0, so callers should check touchCount() rather
// than judge by the result.
Touch Input::GetTouch(int index) {
  const auto& touches = SharedInputState().touches;
  return index >= 0 && index < touchCount() ? touches[static_cast<size_t>(index)] : Touch{};
}

const std::vector<Touch>& Input::touches() { return SharedInputState().touches; }
const std::vector<Input::PointerSample>& Input::pointers() { return SharedInputState().pointers; }
bool Input::mouseIsTouchZero() { return SharedInputState().mouseTouch; }

bool Input::GetMouseButton(int button) {
  return button >= 0 && button < kButtons && SharedInputState().held[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kButtons && SharedInputState().down[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < kButtons && SharedInputState().up[static_cast<size_t>(button)];
}
glm::vec3 Input::mousePosition() { return glm::vec3(SharedInputState().mouse, 0); }
glm::vec2 Input::mouseScrollDelta() { return SharedInputState().scroll; }

bool Input::GetKey(KeyCode key) { return SharedInputState().keysHeld.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return SharedInputState().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return SharedInputState().keysUp.count(static_cast<int>(key)) > 0; }

// Repeated reports are queued as they come; BeginFrame drops those that change nothing.
void Input::FeedMouseButton(int button, bool down) {
  if (button < 0 || button >= kButtons) return;
  SharedInputState().buttonChanges[static_cast<size_t>(button)].push_back(down);
  SharedInputState().mouseSeen = true;
}
void Input::FeedMousePosition(glm::vec2 screen) {
  SharedInputState().fedMouse = screen;
  SharedInputState().mouseSeen = true;
}
void Input::FeedMouseScroll(glm::vec2 delta) { SharedInputState().fedScroll += delta; }
void Input::FeedKey(KeyCode key, bool down) { SharedInputState().keyChanges.emplace_back(key, down); }

void Input::Reset() { SharedInputState() = InputState{}; }

void Input::BeginFrame(const std::vector<Touch>* scripted) {
  InputState& s = SharedInputState();
  // Must be saved before mouse is overwritten, or every touch delta would be zero.
  s.previousMouse = s.mouse;
  s.mouse = s.fedMouse;
  s.scroll = s.fedScroll;
  s.fedScroll = glm::vec2(0);
  // One change per button and frame, so a click faster than a frame still shows a press and a
  // release on separate frames.
  for (int b = 0; b < kButtons; ++b) {
    const size_t i = static_cast<size_t>(b);
    s.down[i] = s.up[i] = false;
    auto& changes = s.buttonChanges[i];
    while (!changes.empty() && changes.front() == s.held[i]) changes.pop_front();
    if (changes.empty()) continue;
    const bool pressed = changes.front();
    changes.pop_front();
    s.held[i] = pressed;
    (pressed ? s.down : s.up)[i] = true;
  }
  s.keysDown.clear();
  s.keysUp.clear();
  // Unlike buttons, all key changes land in one frame: a press and release fed together set both
  // keysDown and keysUp and leave the key not held. Repeated presses of a held key are ignored.
  for (const auto& [key, pressed] : s.keyChanges) {
    const int code = static_cast<int>(key);
    if (pressed && !s.keysHeld.count(code)) {
      s.keysHeld.insert(code);
      s.keysDown.insert(code);
    } else if (!pressed && s.keysHeld.count(code)) {
      s.keysHeld.erase(code);
      s.keysUp.insert(code);
    }
  }
  s.keyChanges.clear();

  s.touches.clear();
  s.pointers.clear();
  s.mouseTouch = false;
  // Any non-null list replaces the mouse, even an empty one. Buttons and keys were already settled
  // above, so they still work.
  if (scripted) {
    s.touches = *scripted;
    for (const Touch& t : s.touches) s.pointers.push_back({t.fingerId, t.position, t.phase, false, glm::vec2(0)});
    return;
  }
  // held[0] is already false on the release frame; up[0] keeps the touch listed for its Ended
  // phase.
  const bool active = s.held[0] || s.up[0];
  if (active) {
    Touch t;
    t.fingerId = 0;
    t.position = s.mouse;
    // Zero on the press frame, so hover movement before the press does not count as touch
    // movement.
    t.deltaPosition = s.down[0] ? glm::vec2(0) : s.mouse - s.previousMouse;
    t.phase = s.down[0] ? TouchPhase::Began
              : s.up[0] ? TouchPhase::Ended
                        : (t.deltaPosition != glm::vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary);
    s.touches.push_back(t);
    s.mouseTouch = true;
    s.pointers.push_back({-1, s.mouse, t.phase, false, s.scroll});
  } else if (s.mouseSeen) {
    // Only button 0 ends hovering; the others may be held.
    s.pointers.push_back({-1, s.mouse, TouchPhase::Stationary, true, s.scroll});
  }
}

}  // namespace engine
