/*
 * Fits a camera's viewport to a target shape, centred and in fractions of the screen. Awake()
 * looks up the camera; without one, both crop methods do nothing.
 */
#include "ui/CameraCrop.h"

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Camera.h"

OSTRAK_REGISTER(CameraCrop, "CameraCrop") {
  type.Base<engine::Component>();
  type.Method("ResetCrop", &CameraCrop::ResetCrop);
}

void CameraCrop::Awake() { camera = sceneObject().GetComponent<engine::Camera>(); }

void CameraCrop::UpdateCrop(float screenRatio, float targetRatio) {
  if (!camera) return;
  if (engine::Mathf::Approximately(screenRatio, targetRatio)) {
    ResetCrop();
  } else if (screenRatio > targetRatio) {
    // A screen of 2.0 and a target of 1.6 give a width of 0.8, starting at 0.1.
    const float width = targetRatio / screenRatio;
    camera->SetRect({(1 - width) / 2, 0, width, 1});
  } else {
    const float height = screenRatio / targetRatio;
    camera->SetRect({0, (1 - height) / 2, 1, height});
  }
}

void CameraCrop::ResetCrop() {
  if (camera) camera->SetRect({0, 0, 1, 1});
}
