#pragma once
// A clip: curves that move objects at or below the animator's, and events that call operations on
// the animator's object. Loaded from JSON:
//
// {"type": "AnimationClip", "fields": {"length": 0.25, "loop": false,
//   "curves": [{"path": "", "property": "scale", "keys": [[0, [0.8, 0.8, 1]], [0.25, [1, 1, 1]]]}],
//   "events": [{"time": 0.25, "function": "OnEndPlayingAnimShow"}]}}
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"

namespace engine {

class AnimationClip final : public Asset {
  OSTRAK_OBJECT(AnimationClip)

 public:
  float length = 1;  // seconds, above 0
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;

  // Faults the file format cannot rule out by itself ("events[1].time: ..."), for the animators
  // that play the clip to report.
  std::vector<std::string> Problems() const;
  // The length a player uses: a clip with no usable length plays for one second.
  float PlayableLength() const { return length > 0 ? length : 1.f; }

  // What each curve drives, in curve order; an empty binding for a curve whose property is unknown
  // or takes another number of values (reported once per curve). The first call also reports the
  // clip's Problems().
  const std::vector<AnimatedProperties::Binding>& Bindings() const;

 private:
  mutable std::vector<AnimatedProperties::Binding> bindings_;
  mutable std::vector<bool> reported_;
  mutable unsigned bindingsVersion_ = 0;
  mutable bool bound_ = false;
};

}  // namespace engine
