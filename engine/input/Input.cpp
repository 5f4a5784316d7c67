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

InputState& State() {
  static InputState state;
  return state;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = State().touches;
  return index >= 0 && index < touchCount() ? touches[static_cast<size_t>(index)] : Touch{};
}

const std::vector<Touch>& Input::touches() { return State().touches; }
const std::vector<Input::PointerSample>& Input::pointers() { return State().pointers; }
bool Input::mouseIsTouchZero() { return State().mouseTouch; }

bool Input::GetMouseButton(int button) {
  return button >= 0 && button < kButtons && State().held[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kButtons && State().down[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < kButtons && State().up[static_cast<size_t>(button)];
}
glm::vec3 Input::mousePosition() { return glm::vec3(State().mouse, 0); }
glm::vec2 Input::mouseScrollDelta() { return State().scroll; }

bool Input::GetKey(KeyCode key) { return State().keysHeld.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return State().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return State().keysUp.count(static_cast<int>(key)) > 0; }

void Input::FeedMouseButton(int button, bool down) {
  if (button < 0 || button >= kButtons) return;
  State().buttonChanges[static_cast<size_t>(button)].push_back(down);
  State().mouseSeen = true;
}
void Input::FeedMousePosition(glm::vec2 screen) {
  State().fedMouse = screen;
  State().mouseSeen = true;
}
void Input::FeedMouseScroll(glm::vec2 delta) { State().fedScroll += delta; }
void Input::FeedKey(KeyCode key, bool down) { State().keyChanges.emplace_back(key, down); }

void Input::Reset() { State() = InputState{}; }

void Input::BeginFrame(const std::vector<Touch>* scripted) {
  InputState& s = State();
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
  if (scripted) {
    s.touches = *scripted;
    for (const Touch& t : s.touches) s.pointers.push_back({t.fingerId, t.position, t.phase, false, glm::vec2(0)});
    return;
  }
  const bool active = s.held[0] || s.up[0];
  if (active) {
    Touch t;
    t.fingerId = 0;
    t.position = s.mouse;
    t.deltaPosition = s.down[0] ? glm::vec2(0) : s.mouse - s.previousMouse;
    t.phase = s.down[0] ? TouchPhase::Began
              : s.up[0] ? TouchPhase::Ended
                        : (t.deltaPosition != glm::vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary);
    s.touches.push_back(t);
    s.mouseTouch = true;
    s.pointers.push_back({-1, s.mouse, t.phase, false, s.scroll});
  } else if (s.mouseSeen) {
    s.pointers.push_back({-1, s.mouse, TouchPhase::Stationary, true, s.scroll});
  }
}

}  // namespace engine
