#pragma once
// Receives the message native code sends the game by name ("OnApplePencil") and raises a channel
// for it. The scene object carrying it must keep the name the native side addresses.
#include <memory>
#include <string>

#include "engine/core/Component.h"

class BasicEvent;

namespace Ostrak {

class OstrakHelperCallback : public engine::Component {
  OSTRAK_OBJECT(OstrakHelperCallback)

 public:
  // The data is not used.
  void OnApplePencil(const std::string& dataString);

  std::shared_ptr<BasicEvent> ApplePencilTap;
};

}  // namespace Ostrak
