#pragma once
// One coloured note on the track: it runs backwards along its own z until it reaches the dead zone
// at the end, where it starts again with a fresh colour and place across the track. Tapped in the
// trigger zone it flies to the man's notepad in half a second and is gone for good.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/CollisionListener.h"
#include "minigames/WriteSong/GameItem.h"

namespace engine {
class Material;
class Renderer;
class Transform;
}  // namespace engine

namespace WriteSong {

class Note final : public GameItem, public engine::physics::CollisionListener {
  OSTRAK_OBJECT(Note)

 public:
  static constexpr float FLY_TIMER = 0.5f;

  std::vector<std::shared_ptr<engine::Material>> colors;
  engine::Ref<engine::Renderer> meshRenderer;
  std::function<void()> reachTargetEvent;
  // Where the note flies to; none while it runs on the track.
  engine::Ref<engine::Transform> target;
  // Half the width of the track: a note starts anywhere across it.
  float limitVertical = 1;
  float speed = 1;
  int deadZoneLayer = -1;
  float ticker = 0;
  glm::vec3 startFlyPos{0};

  void Awake() override;
  void UpdateGame(float dt) override;
  void OnTriggerEnter(engine::physics::Collider& other) override;

  // Puts an inactive note at the start of the track and lets it run; an active one is left alone.
  void Activate();
  void FlyTo(engine::Transform* destination, std::function<void()> onArrival);
  bool IsFlying() const { return static_cast<bool>(target); }

 private:
  void ResetPosition();
  void ResetColor();
};

}  // namespace WriteSong
