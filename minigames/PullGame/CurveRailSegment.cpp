/*
 * Builds the colliders of a bent rail by cutting its arc into equal steps and laying one capsule
 * along the chord of each. A pivot at the arc's centre carries each capsule, so turning the pivot
 * puts the capsule in place.
 */
#include "minigames/PullGame/CurveRailSegment.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/CapsuleCollider.h"

namespace PullGame {

OSTRAK_REGISTER(CurveRailSegment, "PullGame.CurveRailSegment") {
  type.Base<RailSegment>();
  type.Field("curveAngle", &CurveRailSegment::curveAngle);
  type.Field("curveRadius", &CurveRailSegment::curveRadius);
}

void CurveRailSegment::FlipX() {
  glm::vec3 scale = transform().localScale();
  scale.x = -scale.x;
  transform().SetLocalScale(scale);
}

// With radius 1 and 90 degrees the arc is about 1.57, which gives 4 steps of 22.5 degrees. It adds
// to what is already there, so a second call would lay a second set over the first.
void CurveRailSegment::GenerateColliders() {
  const float arc = curveRadius * glm::radians(curveAngle);
  const int count = static_cast<int>(std::ceil(arc / MAX_COLLIDER_DISTANCE));
  // Also keeps a zero radius away from the division below.
  if (count <= 0) return;
  const float step = curveAngle / static_cast<float>(count);
  const float chord = 2 * curveRadius * std::sin(glm::radians(step / 2));
  // Half a step: 11.25 degrees in that example, so the pivots stand at 11.25, 33.75, 56.25 and
  // 78.75.
  const float h = glm::degrees(std::asin(chord / 2 / curveRadius));
  const float d = std::sqrt(curveRadius * curveRadius - chord * chord / 4);
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* pivot = engine::SceneObject::Create("ColliderPivot");
    pivot->SetLayer(sceneObject().layer());
    pivot->transform().SetParent(&transform(), false);
    pivot->transform().SetLocalPosition({-curveRadius, 0, 0});
    pivot->transform().SetLocalEulerAngles({0, 0, h + step * static_cast<float>(i)});
    engine::SceneObject* collider = engine::SceneObject::Create("Collider");
    collider->SetLayer(sceneObject().layer());
    collider->transform().SetParent(&pivot->transform(), false);
    collider->transform().SetLocalPosition({d, 0, 0});
    auto* capsule = collider->AddComponent<engine::physics::CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(chord + 2 * radius);
  }
}

}  // namespace PullGame
