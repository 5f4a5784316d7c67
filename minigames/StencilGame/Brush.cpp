/*
 * Moves and tilts the brush model and fires its animation triggers. SetPos and UpdateBrushAngle
 * only store targets, which Update applies to the transform. CanDrawing is the gate for painting:
 * OnBrushDown opens it, and StartDrawing, BrushUp and StopDrawing close it.
 */
#include "minigames/StencilGame/Brush.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

OSTRAK_REGISTER(StencilGame::Brush, "StencilGame.Brush") {
  type.Base<StencilGame::GameItem>();
  type.Field("animator", &StencilGame::Brush::animator);
  type.Field("brushMesh", &StencilGame::Brush::brushMesh);
  type.Method("OnBrushDown", &StencilGame::Brush::OnBrushDown);
}

namespace StencilGame {

namespace {

// How far the brush leans per world unit the stroke moves, in degrees.
constexpr float kTiltPerUnit = 10;

}  // namespace

void Brush::Awake() {
  if (brushMesh) brushMaterial = brushMesh->material();
  startPos = destinationPos = transform().position();
  next_rotation = transform().localRotation();
}

void Brush::Update() {
  engine::Transform& placement = transform();
  const float dt = engine::Time::deltaTime();
  // dt is both the smoothing time and the time step, so a frame of zero length is skipped;
  // velocity carries the smoothing state from one frame to the next.
  if (dt > 0 && placement.position() != destinationPos)
    placement.SetPosition(engine::Mathf::SmoothDamp(placement.position(), destinationPos, velocity, dt, dt));
  if (placement.localRotation() != next_rotation) placement.SetLocalRotation(next_rotation);
}

void Brush::EndGame() {
  // Without a new target, Update would pull the brush back towards the last touch point.
  destinationPos = startPos;
  transform().SetPosition(startPos);
}

void Brush::SetColor(const engine::Color& color) {
  if (brushMaterial) brushMaterial->SetColor("_Color", color);
}

void Brush::StartDrawing() {
  CanDrawing = false;
  SetTrigger("start");
}

void Brush::BrushDown() {
  // Requests not yet taken up are dropped first, so that an older trigger cannot play after this
  // one.
  ResetTriggers();
  SetTrigger("down");
}

void Brush::OnBrushDown() { CanDrawing = true; }

void Brush::BrushUp() {
  CanDrawing = false;
  ResetTriggers();
  SetTrigger("up");
  ResetTilt();
}

void Brush::StopDrawing() {
  CanDrawing = false;
  destinationPos = startPos;
  ResetTriggers();
  SetTrigger("end");
  ResetTilt();
}

void Brush::UpdateBrushAngle(const glm::vec3& from, const glm::vec3& to) {
  // The lean adds up over the stroke until ResetTilt: from level, moving 0.5 units up adds 5
  // degrees about x, and moving 4 units in one go would add 40 but stops at 30.
  angle_x_offset = std::clamp(angle_x_offset + (to.y - from.y) * kTiltPerUnit, -MAX_ANGLE_X, MAX_ANGLE_X);
  angle_y_offset = std::clamp(angle_y_offset - (to.x - from.x) * kTiltPerUnit, -MAX_ANGLE_X, MAX_ANGLE_X);
  next_rotation = engine::EulerToQuat({angle_x_offset, angle_y_offset, 0});
}

void Brush::SetTrigger(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void Brush::ResetTriggers() {
  if (!animator) return;
  for (const char* trigger : {"end", "start", "up", "down"}) animator->ResetTrigger(trigger);
}

void Brush::ResetTilt() {
  angle_x_offset = angle_y_offset = 0;
  next_rotation = glm::quat(1, 0, 0, 0);
}

}  // namespace StencilGame
