#include "gameplay/CharacterDirController.h"

#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"

OSTRAK_REGISTER(CharacterDirController, "CharacterDirController") {
  type.Base<engine::Component>();
  type.Field("MAX_RANGE", &CharacterDirController::MAX_RANGE);
  type.Field("pointer", &CharacterDirController::pointer);
}

void CharacterDirController::Show() { SetPointerActive(true); }
void CharacterDirController::Hide() { SetPointerActive(false); }

void CharacterDirController::SetPointerActive(bool active) {
  if (pointer && pointer->sceneObject().activeSelf() != active) pointer->sceneObject().SetActive(active);
}

// A drag of no length has no direction: the pointer then sits at the centre, still facing where it
// last pointed.
void CharacterDirController::MoveTo(const glm::vec3& direction, float maxRange) {
  if (!pointer || maxRange <= 0) return;
  pointer->SetLocalPosition(direction / maxRange * MAX_RANGE);
  if (glm::dot(direction, direction) > 0) pointer->SetLocalRotation(engine::LookRotation(direction));
}
