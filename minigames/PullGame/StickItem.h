#pragma once
// A stick that holds a box shut. It slides only towards +x: by default a tap pulls it out at
// once; a stick that does not move by itself must be dragged more than a unit to the right.
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "minigames/PullGame/GameItem.h"

namespace PullGame {

class StickItem final : public GameItem,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
  OSTRAK_OBJECT(StickItem)

 public:
  // How far a drag must take the stick before it comes out.
  static constexpr float PULL_DISTANCE = 1;
  // The slide of a stick that moves by itself: how far, and in how long.
  static constexpr float AUTO_MOVE_DISTANCE = 2;
  static constexpr float AUTO_MOVE_TIME = 0.2f;

  bool isAutoMove = true;
  bool isDragging = false;
  float lastDragX = 0;
  // Removed: it ignores every touch from then on.
  bool isDeath = false;
  float movingDistance = 0;

  // Slides the stick d towards +x; the other way does nothing.
  void Move(float d);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  bool TakesTouch(const engine::PointerEventData& eventData) const;
  void Remove();
};

}  // namespace PullGame
