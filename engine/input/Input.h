#pragma once
// The raw input of the frame: the touch list, the mouse and the keyboard, as the window (or a test)
// feeds them and the input system settles them once per frame.
//
// On desktop the mouse's left button is touch 0 in the touch list (for code that reads raw
// touches) and pointer -1 for pointer events. Scripted touches (--input-script, autoplay) have
// finger ids from 0 and replace the mouse while they play. A touch stays in the list for the frame
// in which it ended and is gone the frame after.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0};       // screen pixels, origin lower left
  glm::vec2 deltaPosition{0};  // since the last frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

// Key numbers as the usual engines have them: characters by their ASCII code (letters lower case).
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  BackQuote = 96,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  F1 = 282,
  F2 = 283,
  F3 = 284,
  F12 = 293
};
constexpr KeyCode CharacterKey(char c) { return static_cast<KeyCode>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

class Input {
 public:
  static int touchCount();
  // The touch at index (not finger id); a default touch when out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // Button 0 is the left button.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec3 mousePosition();
  static glm::vec2 mouseScrollDelta();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // A pointer as the event system sees it this frame.
  struct PointerSample {
    int pointerId;  // -1 the mouse, else the finger id
    glm::vec2 position;
    TouchPhase phase;
    bool hovering;  // the mouse with no button down
    glm::vec2 scroll;
  };
  static const std::vector<PointerSample>& pointers();
  // Whether touch 0 of the list is the mouse (pointer -1) rather than a finger.
  static bool mouseIsTouchZero();

  // --- back ends (the window, tests) ---
  static void FeedMouseButton(int button, bool down);
  static void FeedMousePosition(glm::vec2 screen);
  static void FeedMouseScroll(glm::vec2 delta);
  static void FeedKey(KeyCode key, bool down);
  // Settles the frame from what was fed since the last call. While scripted touches play (in
  // screen pixels, with their phases) they are the touch list and the mouse is ignored.
  static void BeginFrame(const std::vector<Touch>* scripted);
  // Forgets everything (a new run, or a test's fresh start).
  static void Reset();
};

}  // namespace engine
