#pragma once
// The ground the couriers' paths are painted on (see GroundCanvasItem.h).
#include "gameplay/GroundCanvasItem.h"
#include "minigames/PathDeliveryGame/V1/GameItem.h"

namespace PathDeliveryGame::V1 {

class DrawCanvas final : public GroundCanvasItem<GameItem> {
  OSTRAK_OBJECT(DrawCanvas)

 public:
  static constexpr const char* TAG = "[PathDelivery]";

 protected:
  const char* LogTag() const override { return TAG; }
};

}  // namespace PathDeliveryGame::V1
