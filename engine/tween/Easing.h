#pragma once
// Easing curves: progress t in 0..1 to eased progress (0 at 0, 1 at 1). Tweens ease out
// quadratically unless told otherwise: a + (b - a) * t * (2 - t).
namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic
};

float Evaluate(Ease ease, float t);

}  // namespace engine
