/*
 * Turns touches into the pull that removes a stick. Dragging goes through Move, which removes the
 * stick past PULL_DISTANCE, while a release removes one with isAutoMove set. Both end in Remove,
 * whose isDeath flag makes TakesTouch refuse later events.
 */
#include "minigames/PullGame/StickItem.h"

#include "audio/SoundSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/PointerEventData.h"
#include "engine/tween/Tween.h"
#include "minigames/PullGame/Game.h"
#include "ui/HapticFeedback.h"

namespace PullGame {

OSTRAK_REGISTER(StickItem, "PullGame.StickItem") {
  type.Base<GameItem>();
  type.Field("isAutoMove", &StickItem::isAutoMove);
}

bool StickItem::TakesTouch(const engine::PointerEventData& eventData) const {
  const Game* owner = game.get();
  return owner && owner->HasReady() && !isDeath && eventData.pointerId <= 0;
}

void StickItem::OnPointerDown(engine::PointerEventData& eventData) {
  if (!TakesTouch(eventData)) return;
  // The stick follows the finger from its first movement.
  eventData.useDragThreshold = false;
  isDragging = true;
  lastDragX = eventData.pointerPressRaycast.worldPosition.x;
}

void StickItem::OnDrag(engine::PointerEventData& eventData) {
  if (!TakesTouch(eventData)) return;
  if (!eventData.pointerCurrentRaycast.isValid()) {
    // When the pointer comes back, the next drag only records its position, so the stick does not
    // jump by the distance missed.
    isDragging = false;
    return;
  }
  const float x = eventData.pointerCurrentRaycast.worldPosition.x;
  if (isDragging)
    Move(x - lastDragX);
  else
    isDragging = true;
  lastDragX = x;
}

// d is measured in world space but added to a local x, so the stick keeps up with the finger only
// under an unscaled, unrotated parent.
void StickItem::Move(float d) {
  if (d < 0 || isDeath) return;
  movingDistance += d;
  glm::vec3 local = transform().localPosition();
  local.x += d;
  transform().SetLocalPosition(local);
  if (movingDistance > PULL_DISTANCE) {
    Remove();
    engine::Destroy(&sceneObject());
  }
}

void StickItem::OnPointerUp(engine::PointerEventData& eventData) {
  if (!TakesTouch(eventData)) return;
  isDragging = false;
  if (!isAutoMove) return;
  Remove();
  engine::Tweens::MoveLocalX(transform(), AUTO_MOVE_DISTANCE, AUTO_MOVE_TIME)->SetRelative();
  // Delayed by the length of the slide, so the stick stays alive until it ends.
  engine::Destroy(&sceneObject(), AUTO_MOVE_TIME);
}

void StickItem::Remove() {
  isDeath = true;
  isDragging = false;
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_WHOOSH_1, SoundIDs::SFX_WHOOSH_2);
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

}  // namespace PullGame
