/*
 * Changes a character's face material, shadows and carried items through references that may be
 * unset. Awake takes a copy of the renderer's material list, and SetFace edits that copy and hands
 * the whole list back, so faces work only after Awake has run with meshRenderer set. Missing faces
 * and hand points are logged and change nothing, while the shadow switches skip a missing target
 * silently.
 */
#include "gameplay/CharacterModel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "sdk/Logger.h"

namespace {
constexpr const char* kCharacterModelTag = "[CharacterModel]";
}

OSTRAK_REGISTER(CharacterModel, "CharacterModel") {
  type.Base<engine::Component>();
  type.Field("meshRenderer", &CharacterModel::meshRenderer);
  type.Field("faceMaterials", &CharacterModel::faceMaterials);
  type.Field("shadowObj", &CharacterModel::shadowObj);
  type.Field("rightHandPoint", &CharacterModel::rightHandPoint);
  type.Field("leftHandPoint", &CharacterModel::leftHandPoint);
  type.Field("IsMaleCharacter", &CharacterModel::IsMaleCharacter);
}

void CharacterModel::Awake() {
  if (meshRenderer) materials = meshRenderer->sharedMaterials();
}

void CharacterModel::SetFace(FaceID faceID) {
  const auto face = static_cast<size_t>(faceID);
  // A negative faceID becomes a huge size_t in the cast, so the same range test refuses it.
  if (!meshRenderer || face >= faceMaterials.size() || materials.size() <= static_cast<size_t>(FACE_INDEX)) {
    Ostrak::Logger::Error("No face " + std::to_string(static_cast<int>(faceID)) + " on " + sceneObject().name(),
                          kCharacterModelTag, &sceneObject());
    return;
  }
  materials[FACE_INDEX] = faceMaterials[face];
  // The whole list is replaced, so materials set on the renderer elsewhere since Awake are
  // overwritten by the copy.
  meshRenderer->SetSharedMaterials(materials);
}

void CharacterModel::TurnOffShadow() { SetShadowActive(false); }
void CharacterModel::TurnOnShadow() { SetShadowActive(true); }
void CharacterModel::TurnOnStandardShadow() { SetCastShadows(true); }
void CharacterModel::TurnOffStandardShadow() { SetCastShadows(false); }

void CharacterModel::SetShadowActive(bool active) {
  if (shadowObj) shadowObj->SetActive(active);
}

void CharacterModel::SetCastShadows(bool cast) {
  if (meshRenderer) meshRenderer->SetCastShadows(cast);
}

void CharacterModel::AttachedToRightHand(engine::SceneObject* obj, bool worldPositionStay) {
  Attach(obj, rightHandPoint.get(), worldPositionStay);
}

void CharacterModel::AttachedToLeftHand(engine::SceneObject* obj, bool worldPositionStay) {
  Attach(obj, leftHandPoint.get(), worldPositionStay);
}

void CharacterModel::Attach(engine::SceneObject* obj, engine::Transform* point, bool worldPositionStay) {
  if (!obj) return;
  // The object keeps its current parent when the hand point is missing.
  if (!point) {
    Ostrak::Logger::Error("No hand point on " + sceneObject().name(), kCharacterModelTag, &sceneObject());
    return;
  }
  obj->transform().SetParent(point, worldPositionStay);
}
