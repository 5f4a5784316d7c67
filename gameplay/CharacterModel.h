#pragma once
// The root component of every human, soldier and zombie model: switches the face material, toggles
// the shadows and holds the points where items are carried.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
class Renderer;
class SceneObject;
class Transform;
}  // namespace engine

enum class FaceID : std::int32_t { NORMAL = 0, HAPPY = 1, SAD = 2 };

class CharacterModel final : public engine::Component {
  OSTRAK_OBJECT(CharacterModel)

 public:
  // The material slot of the body that shows the face.
  static constexpr std::int32_t FACE_INDEX = 1;

  engine::Ref<engine::Renderer> meshRenderer;
  std::vector<std::shared_ptr<engine::Material>> faceMaterials;  // indexed by FaceID
  engine::Ref<engine::SceneObject> shadowObj;
  engine::Ref<engine::Transform> rightHandPoint;
  engine::Ref<engine::Transform> leftHandPoint;
  // Mini-games pick male or female voices by it.
  bool IsMaleCharacter = false;
  bool isZombie = false;
  // Working copy of the body's shared materials.
  std::vector<std::shared_ptr<engine::Material>> materials;

  void Awake() override;

  void SetFace(FaceID faceID);
  void SwitchToZombie() { isZombie = true; }
  void TurnOffShadow();
  void TurnOnShadow();
  void TurnOnStandardShadow();
  void TurnOffStandardShadow();
  // worldPositionStay: keep obj's world placement; otherwise its local placement.
  void AttachedToRightHand(engine::SceneObject* obj, bool worldPositionStay);
  void AttachedToLeftHand(engine::SceneObject* obj, bool worldPositionStay);

 private:
  void SetShadowActive(bool active);
  void SetCastShadows(bool cast);
  void Attach(engine::SceneObject* obj, engine::Transform* point, bool worldPositionStay);
};
