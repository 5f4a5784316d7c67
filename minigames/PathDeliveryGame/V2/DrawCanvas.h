#pragma once
// The ground the kisses' paths are painted on (see GroundCanvasItem.h).
#include "gameplay/GroundCanvasItem.h"
#include "minigames/PathDeliveryGame/V2/GameItem.h"

namespace PathDeliveryGame::V2 {

class DrawCanvas final : public GroundCanvasItem<GameItem> {
  OSTRAK_OBJECT(DrawCanvas)

 protected:
  const char* LogTag() const override { return "[PathKiss]"; }
};

}  // namespace PathDeliveryGame::V2
