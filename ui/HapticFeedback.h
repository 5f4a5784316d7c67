#pragma once
// The one entry point for haptic pulses. The game ships without vibration: on the phone a pulse
// returns at once, and the desktop build writes it to the log (shown in debug builds) so testers
// can see when a level asks for one.
#include <cstdint>

enum class UIFeedbackType : std::int32_t {
  NONE = -1,
  Selection = 0,
  ImpactLight = 1,
  ImpactMedium = 2,
  ImpactHeavy = 3,
  Success = 4,
  Warning = 5,
  Error = 6,
};

class HapticFeedback {
 public:
  HapticFeedback() = delete;

  static void Generate(UIFeedbackType type);
};
