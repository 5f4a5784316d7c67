/*
 * Remembers the camera's scene size once, then scales from it to suit the screen's shape. Working
 * from startSize and not from the current size keeps repeated calls from adding up.
 */
#include "ui/CameraScale.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

OSTRAK_REGISTER(CameraScale, "CameraScale") {
  type.Base<engine::Component>();
  type.Field("startSize", &CameraScale::startSize);
  type.Method("CalculateResolution", &CameraScale::CalculateResolution);
}

void CameraScale::Start() {
  mainCamera = sceneObject().GetComponent<engine::Camera>();
  if (!mainCamera) return;
  startSize = mainCamera->orthographicSize();
  CalculateResolution();
}

void CameraScale::CalculateResolution() {
  if (!mainCamera || engine::Screen::height() <= 0) return;
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  // A 9:20 screen has an aspect of 0.45, so 0.5625 / 0.45 gives 1.25 and a start size of 6 becomes
  // 7.5.
  const float widening = kReferenceAspect / aspect;
  if (widening >= 1) mainCamera->SetOrthographicSize(startSize * widening);
}
