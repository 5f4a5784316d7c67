/*
 * Turns a fraction into two mask angles, a half-bar switch and a colour. Awake records the masks'
 * starting rotations, which SetProgress puts back at 0, so Awake has to run before that first
 * happens.
 */
#include "ui/ProgressBarCircular.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/SpriteRenderer.h"

OSTRAK_REGISTER(ProgressBarCircular, "ProgressBarCircular") {
  type.Base<engine::Component>();
  type.Field("halfFullBar", &ProgressBarCircular::halfFullBar);
  type.Field("MaskUpper", &ProgressBarCircular::MaskUpper);
  type.Field("MaskLower", &ProgressBarCircular::MaskLower);
  type.Field("progressSR", &ProgressBarCircular::progressSR);
  type.Field("progressColor", &ProgressBarCircular::progressColor);
  type.Field("fullColor", &ProgressBarCircular::fullColor);
}

namespace {

void SetLocalZAngle(engine::SceneObject& object, float degrees) {
  engine::Transform& transform = object.transform();
  glm::vec3 angles = transform.localEulerAngles();
  angles.z = degrees;
  transform.SetLocalEulerAngles(angles);
}

}  // namespace

void ProgressBarCircular::Awake() {
  if (MaskLower) defaultLowerRotation = MaskLower->transform().localRotation();
  if (MaskUpper) defaultUpperRotation = MaskUpper->transform().localRotation();
}

void ProgressBarCircular::SetProgress(float percentage) {
  float value = percentage;
  if (value == 0) {
    if (MaskLower) MaskLower->transform().SetLocalRotation(defaultLowerRotation);
    if (MaskUpper) MaskUpper->transform().SetLocalRotation(defaultUpperRotation);
    SetColor(progressColor);
  } else {
    if (value >= 1) {
      SetColor(fullColor);
      value = 1;
    }
    // Over the whole range the lower mask turns from 180 to 540 degrees: 0.25 gives 270 and 0.5
    // gives 360.
    if (MaskLower) SetLocalZAngle(*MaskLower, value * 360 + DEFAULT_LOWER_ROTATION);
    // At one half or less the upper mask is not touched. Beyond that it turns from 0: 0.75 gives
    // 90 degrees and 1 gives 180.
    if (value > 0.5f && MaskUpper) SetLocalZAngle(*MaskUpper, (value - 0.5f) * 360);
  }
  if (halfFullBar) halfFullBar->SetActive(value >= 0.5f);
}

void ProgressBarCircular::SetColor(const engine::Color& color) {
  for (const auto& renderer : progressSR)
    if (renderer) renderer->SetColor(color);
}
