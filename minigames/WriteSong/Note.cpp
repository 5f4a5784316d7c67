/*
 * Drives a note through two states told apart by whether target is set: running backwards along
 * its forward axis, or easing towards the target. Activate starts the run, the dead zone restarts
 * it, and FlyTo switches to flight by setting target, callback, clock and start point together.
 * UpdateGame then advances the flight, runs the callback on arrival and deactivates the object.
 */
#include "minigames/WriteSong/Note.h"

#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace WriteSong {

OSTRAK_REGISTER(Note, "WriteSong.Note") {
  type.Base<GameItem>();
  type.Field("colors", &Note::colors);
  type.Field("meshRenderer", &Note::meshRenderer);
  type.Field("limitVertical", &Note::limitVertical);
  type.Field("speed", &Note::speed);
}

void Note::Awake() { deadZoneLayer = engine::Layers::NameToLayer("DeadZone"); }

void Note::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (!sceneObject().activeInHierarchy()) return;
  engine::Transform& self = transform();
  if (!target) {
    self.SetPosition(self.position() - self.forward() * (speed * dt));
    return;
  }
  // A landed note keeps its full ticker, so it stays put until FlyTo zeroes it.
  if (ticker >= FLY_TIMER) return;
  ticker += dt;
  if (ticker >= FLY_TIMER) {
    // Taken out first: the arrival may end the game, and the note must not arrive twice.
    const std::function<void()> arrived = std::move(reachTargetEvent);
    reachTargetEvent = nullptr;
    if (arrived) arrived();
    sceneObject().SetActive(false);
    return;
  }
  const glm::vec3 end = target->position();
  // Stretches the half-second flight onto 0 to 1 for the easing: ticker 0.25 gives t = 0.5. The
  // end point is read anew each frame, so a moving target is followed.
  const float t = 2 * ticker;
  self.SetPosition({engine::Mathf::EaseInOutQuad(startFlyPos.x, end.x, t),
                    engine::Mathf::EaseInOutQuad(startFlyPos.y, end.y, t),
                    engine::Mathf::EaseInOutQuad(startFlyPos.z, end.z, t)});
}

void Note::OnTriggerEnter(engine::physics::Collider& other) {
  // A note in flight may cross the dead zone; a reset there would throw it back to the track's
  // start.
  if (target || other.sceneObject().layer() != deadZoneLayer) return;
  ResetPosition();
  ResetColor();
}

void Note::Activate() {
  if (sceneObject().activeSelf()) return;
  ResetPosition();
  ResetColor();
  sceneObject().SetActive(true);
}

void Note::FlyTo(engine::Transform* destination, std::function<void()> onArrival) {
  target = destination;
  reachTargetEvent = std::move(onArrival);
  ticker = 0;
  startFlyPos = transform().position();
}

void Note::ResetPosition() {
  transform().SetLocalPosition({engine::Random::Range(-limitVertical, limitVertical), 0, 0});
}

void Note::ResetColor() {
  if (!meshRenderer || colors.empty()) return;
  meshRenderer->SetSharedMaterial(
      colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))]);
}

}  // namespace WriteSong
