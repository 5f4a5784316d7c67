#pragma once
// Receives the message native code sends the game by name ("OnApplePencil") and raises a channel
// for it. The native side addresses the boot scene's object named OBJECT_NAME, so that object
// carries it and keeps the name.
#include <memory>
#include <string>

#include "engine/core/Component.h"

class BasicEvent;

namespace Ostrak {

class OstrakHelperCallback : public engine::Component {
  OSTRAK_OBJECT(OstrakHelperCallback)

 public:
  static constexpr const char* OBJECT_NAME = "OstrakHelperCallback";

  // The data is not used.
  void OnApplePencil(const std::string& dataString);

  std::shared_ptr<BasicEvent> ApplePencilTap;
};

}  // namespace Ostrak
