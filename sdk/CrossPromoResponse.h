#pragma once
// What the game and the backend say to each other about promotions: the request body of the
// promotion endpoint and one promotion of its answer (the answer is a JSON array of them). Every
// text of an answer comes from the network and is treated as such by its users.
#include <string>

#include "engine/core/Reflection.h"

namespace Ostrak {

struct CrossPromoRequest {
  OSTRAK_RECORD(CrossPromoRequest)

  std::string ostrakUid;
  std::string platform;
  std::string bundleId;  // this game's package identifier
};

struct CrossPromoResponse {
  OSTRAK_RECORD(CrossPromoResponse)

  std::string imageLink;       // the picture: a sheet of animation frames
  std::string clickedLink;     // notified when the promotion is tapped
  std::string name;            // game name shown on the button
  std::string impressionLink;  // notified when the promotion is shown
  std::string campaignId;
  std::string bundleId;  // store package of the promoted game
  std::string appId;
  std::string resolution;  // frame size "WxH"; only W is read

  bool operator==(const CrossPromoResponse&) const = default;
};

}  // namespace Ostrak
