#pragma once
// The climber without legs. A finished stroke becomes both his legs: one tube mesh shown by the
// two leg holders (the second turned half a turn about the hip), and capsules along the stroke
// under each holder for the physics, taken from a pool per leg. New legs lift him clear of the
// ground first and set the hip spinning.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "gameplay/SceneObjectPool.h"
#include "minigames/LegDrawGame/GameItem.h"

class CharacterModel;

namespace engine {
class Animator;
class Mesh;
class MeshFilter;
class Template;
}  // namespace engine

namespace LegDrawGame {

class Legs;

class Character final : public GameItem {
  OSTRAK_OBJECT(Character)

 public:
  // How high above the ground the hip is put before new legs spin.
  static constexpr float MAX_Y = 2.0f;
  static constexpr int COLLIDER_POOL_SIZE = 10;
  // A run of stroke segments shares one capsule while it turns less than this from its start.
  static constexpr float RUN_ANGLE_DEGREES = 5;

  // Scene.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::MeshFilter> leftLeg;
  engine::Ref<engine::MeshFilter> rightLeg;
  engine::Ref<Legs> legs;
  float rotationSpeed = 1;
  // The tube's thickness; the capsules are a third of it in radius.
  float legSize = 0.15f;
  // An object with a capsule collider along its x axis, on layer "Character".
  std::shared_ptr<engine::Template> capsule;

  engine::Ref<CharacterModel> charHandler;
  std::unique_ptr<SceneObjectPool> leftColliderPool;
  std::unique_ptr<SceneObjectPool> rightColliderPool;
  std::shared_ptr<engine::Mesh> mesh;
  bool isGameBegin = false;
  int groundLayer = -1;

  void Awake() override;
  void BeginGame() override;

  // Rebuilds both legs from a stroke given in the leg holders' frame, its first point at the hip.
  void UpdateMesh(const std::vector<glm::vec3>& points);
  void GenerateCollider(const std::vector<glm::vec3>& points, float radius);
  void TriggerWin();

 private:
  void LiftClearOfGround();
  // One capsule in each leg at centre, as long as span and turned along it about z.
  void PlaceCapsules(const glm::vec3& centre, const glm::vec3& span, float radius);
};

}  // namespace LegDrawGame
