#pragma once
// The guy of a draw escape level. Once the first line is laid he walks and never stops on his own:
// a steady push along his direction on top of what his dynamic 2D body does, so he walks along
// lines and level geometry, falls where the ground ends, rolls downhill and turns back when
// something pushes him back. Touching the goal wins; a dead zone kills him.
#include <cstdint>
#include <set>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/physics2d/CollisionListener2D.h"
#include "minigames/DrawEscapseGame/GameItem.h"

namespace engine {
class Animator;
namespace physics2d {
class Rigidbody2D;
}
}  // namespace engine

namespace DrawEscapseGame {

class Character final : public GameItem, public engine::physics2d::CollisionListener2D {
  OSTRAK_OBJECT(Character)

 public:
  enum class STATE : std::int32_t { IDLE = 0, RUN = 1, FALL = 2, ROLL = 3, FINISH = 4, DEAD = 5 };

  // World units per second.
  static constexpr float speed = 1.0f;
  // A falling or rolling guy who moves up for more updates in a row than this is running again.
  static constexpr int MAX_CHECKER = 5;
  static constexpr const char* COLLIDER_LAYER = "Obstacle";
  static constexpr const char* BRUSH_LAYER = "Brush";
  static constexpr const char* END_POINT_LAYER = "EndPoint";
  static constexpr const char* DEAD_ZONE_LAYER = "DeadZone";

  // Scene.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::physics2d::Rigidbody2D> rig2D;

  glm::vec2 direction{1, 0};
  STATE state = STATE::IDLE;
  glm::vec2 lastPos{0};
  int colliderLayer = -1;
  int brushLayer = -1;
  int endPointLayer = -1;
  int deadZoneLayer = -1;
  // Its x sign is the facing: positive looks along +x.
  glm::vec3 localScale{1};
  int goUpChecker = 0;

  void Awake() override;
  void UpdateGame(float dt) override;

  // The first line is laid: he sets off from where he stands now.
  void StartRunning();
  void SetState(STATE newState);

  void OnCollisionEnter2D(const engine::physics2d::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::physics2d::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::physics2d::Collider2D& other) override;

 private:
  glm::vec2 Position() const;
  bool IsMoving() const { return state == STATE::RUN || state == STATE::FALL || state == STATE::ROLL; }
  bool IsGround(int layer) const { return layer == colliderLayer || layer == brushLayer; }
  void TurnBack();

  // The lines and level geometry he touches, so that leaving one piece of ground while he still
  // stands on another is no fall.
  std::set<const engine::physics2d::Collider2D*> grounds_;
};

}  // namespace DrawEscapseGame
