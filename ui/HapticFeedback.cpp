/*
 * Turns a requested pulse into one info line in the log, naming its type.
 */
#include "ui/HapticFeedback.h"

#include <string>

#include "sdk/Logger.h"

namespace {
const char* Name(UIFeedbackType type) {
  switch (type) {
    case UIFeedbackType::NONE:
      return "NONE";
    case UIFeedbackType::Selection:
      return "Selection";
    case UIFeedbackType::ImpactLight:
      return "ImpactLight";
    case UIFeedbackType::ImpactMedium:
      return "ImpactMedium";
    case UIFeedbackType::ImpactHeavy:
      return "ImpactHeavy";
    case UIFeedbackType::Success:
      return "Success";
    case UIFeedbackType::Warning:
      return "Warning";
    case UIFeedbackType::Error:
      return "Error";
  }
  // Covers an integer cast to the enum that matches no enumerator, so the caller still gets a
  // printable string.
  return "unknown";
}
}  // namespace

void HapticFeedback::Generate(UIFeedbackType type) {
  // NONE asks for no pulse, so it leaves no log line.
  if (type == UIFeedbackType::NONE) return;
  Ostrak::Logger::Info(std::string("Haptic pulse ") + Name(type), "[HapticFeedback]");
}
