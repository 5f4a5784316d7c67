#pragma once
// Reports app opens to the install-attribution SDK: at start and on every return from the
// background, while the device has a network.
#include <string>

#include "sdk/SingletonPersistentAutoCreate.h"

namespace Platform {
class AttributionSdk;
}

namespace Ostrak {

class GameInfo;

class AttributionTracker : public SingletonPersistentAutoCreate<AttributionTracker> {
  OSTRAK_OBJECT(AttributionTracker)

 public:
  // Takes the build's API key from gameInfo, then connects when online.
  void Init(const GameInfo& gameInfo);
  void ConnectAttribution();
  // None while the key is missing or malformed.
  Platform::AttributionSdk* getAttributionInstance() const;

  void OnApplicationPause(bool paused) override;

  // 32 upper-case letters and digits.
  std::string attributionAPIKey;

 private:
  void ConnectWhenOnline();
};

}  // namespace Ostrak
