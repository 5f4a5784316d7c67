/*
 * Lays copies of the segment templates under the rail by moving a pen: a position p and a heading
 * a, in degrees counter-clockwise from the y axis. Each piece is placed at the pen and then moves
 * it on, a straight by its length and a curve around its centre. Awake builds the whole container
 * at once, keeps the pieces in gameItems and finally shifts the rail's children to centre them.
 */
#include "minigames/PullGame/BoxHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/PullGame/CurveRailSegment.h"
#include "minigames/PullGame/Rail.h"
#include "minigames/PullGame/StraightRailSegment.h"

namespace PullGame {

OSTRAK_REGISTER(SegmentData, "PullGame.SegmentData") {
  type.Field("segment", &SegmentData::segment);
  type.Field("paramValue", &SegmentData::paramValue);
}

OSTRAK_REGISTER(BoxHelper, "PullGame.BoxHelper") {
  type.Base<::BaseGame::BaseGame>();
  type.Field("startCap", &BoxHelper::startCap);
  type.Field("endCap", &BoxHelper::endCap);
  type.Field("segments", &BoxHelper::segments);
  type.Field("rail", &BoxHelper::rail);
  type.Field("startAngle", &BoxHelper::startAngle);
  type.Field("rotationMaxSpeed", &BoxHelper::rotationMaxSpeed);
}

namespace {

engine::SceneObject* PlacePiece(const std::shared_ptr<engine::Template>& piece, engine::Transform& rail,
                                const glm::vec2& at, float angle) {
  if (!piece) return nullptr;
  engine::SceneObject* copy = engine::Instantiate(*piece, &rail);
  copy->transform().SetLocalPosition({at.x, at.y, 0});
  copy->transform().SetLocalEulerAngles({0, 0, angle});
  return copy;
}

// The direction a heading of a degrees points in, and the one to the left of the travel.
glm::vec2 Ahead(float a) { return {-std::sin(glm::radians(a)), std::cos(glm::radians(a))}; }
// Ahead turned 90 degrees counter-clockwise: for a = 0, Ahead is (0, 1) and this is (-1, 0).
glm::vec2 LeftOf(float a) { return {-std::cos(glm::radians(a)), -std::sin(glm::radians(a))}; }

}  // namespace

void BoxHelper::Awake() {
  ::BaseGame::BaseGame::Awake();
  Build();
}

void BoxHelper::Build() {
  gameItems.clear();
  if (!rail) return;
  engine::Transform& railTransform = rail->transform();
  glm::vec2 p{0};
  float a = startAngle;
  glm::vec2 low = p, high = p;
  PlacePiece(startCap, railTransform, p, -a);
  for (const SegmentData& data : segments) {
    engine::SceneObject* copy = PlacePiece(data.segment, railTransform, p, a);
    RailSegment* piece = copy ? copy->GetComponent<RailSegment>() : nullptr;
    // An entry without a template or a RailSegment does not move the pen, so the next piece starts
    // from the same joint.
    if (!piece) continue;
    gameItems.emplace_back(piece);
    const float v = data.paramValue;
    if (auto* curve = dynamic_cast<CurveRailSegment*>(piece)) {
      float angle = curve->curveAngle;
      float radius = curve->curveRadius;
      // Only the sign of a curve's value counts, its size does not; zero keeps the template's own
      // direction.
      if (v < -std::numeric_limits<float>::denorm_min()) {
        curve->FlipX();
        angle = -angle;
        radius = -radius;
      }
      // From p = (0, 0) and a = 0, a radius of 2 and an angle of 90 give the centre (-2, 0), the
      // heading 90 and the new p = (-2, 2). Mirrored, the negative radius puts the centre on the
      // right at (2, 0), and the same lines end at (2, 2).
      const glm::vec2 centre = p + radius * LeftOf(a);
      a += angle;
      p = centre - radius * LeftOf(a);
    } else if (auto* straight = dynamic_cast<StraightRailSegment*>(piece)) {
      p += v * Ahead(a);
      straight->SetLength(v);
    }
    // The box covers the joints between pieces, the origin included, not the shapes of the pieces.
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  PlacePiece(endCap, railTransform, p, a);
  const glm::vec2 middle = (low + high) * 0.5f;
  // Every direct child moves by the same amount, caps included, so the joints stay closed. Joints
  // spanning (-2, 0) to (0, 2) have their middle at (-1, 1), and each child moves by (1, -1).
  for (engine::Transform* child : railTransform.children()) {
    glm::vec3 local = child->localPosition();
    local.x -= middle.x;
    local.y -= middle.y;
    child->SetLocalPosition(local);
  }
  centerPosition = railTransform.localPosition();
}

}  // namespace PullGame
