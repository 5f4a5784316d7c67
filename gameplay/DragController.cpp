/*
 * Keeps a line renderer in step with two transforms. Awake sizes the line and fetches its
 * material, so it has to run before the colour can change. SetPosition moves the start alone;
 * SetOffset then places the end and redraws both.
 */
#include "gameplay/DragController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "sdk/Logger.h"

OSTRAK_REGISTER(DragController, "DragController") {
  type.Base<engine::Component>();
  type.Field("firstPoint", &DragController::firstPoint);
  type.Field("secondPoint", &DragController::secondPoint);
  type.Field("lineRenderer", &DragController::lineRenderer);
}

void DragController::Awake() {
  if (!lineRenderer || !firstPoint || !secondPoint) {
    Ostrak::Logger::Error("A drag line needs its line renderer and both points", "[DragController]", &sceneObject());
    return;
  }
  lineRenderer->SetPositionCount(2);
  UpdateLine();
  material = lineRenderer->material();
  // Replaces the white default with the material's real colour; otherwise a first request for
  // white would be skipped as unchanged.
  lastColor = material->GetColor("_Color");
}

void DragController::UpdateLine() {
  if (!lineRenderer || !firstPoint || !secondPoint) return;
  lineRenderer->SetPosition(0, firstPoint->localPosition());
  lineRenderer->SetPosition(1, secondPoint->localPosition());
}

void DragController::SetPosition(const glm::vec3& position) {
  if (firstPoint) firstPoint->SetPosition(position);
}

void DragController::SetOffset(const glm::vec3& offset) {
  if (!firstPoint || !secondPoint) return;
  // Adds in local coordinates: a first point at (2, 0, 1) with offset (1, 0, 0) puts the second at
  // (3, 0, 1).
  secondPoint->SetLocalPosition(firstPoint->localPosition() + offset);
  UpdateLine();
}

// Called every frame of a drag; an unchanged colour leaves the material alone.
void DragController::SetColor(const engine::Color& color) {
  if (color == lastColor) return;
  lastColor = color;
  if (material) material->SetColor("_Color", color);
}
