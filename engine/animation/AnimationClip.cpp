/*
 * Checks a clip's values and resolves its curves' property names to the registered properties they
 * drive. Bindings does the resolving on demand and caches the result in mutable members until the
 * registry's version changes; its first call also logs what Problems finds. A faulty curve keeps
 * an empty binding at its own index, so positions still match those in curves.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistration.h"

namespace engine {

OSTRAK_REGISTER(AnimationClip, "AnimationClip") {
  type.Base<Asset>();
  type.Field("length", &AnimationClip::length);
  type.Field("loop", &AnimationClip::loop);
  type.Field("curves", &AnimationClip::curves);
  type.Field("events", &AnimationClip::events);
}

std::vector<std::string> AnimationClip::Problems() const {
  std::vector<std::string> problems;
  // Negated instead of written as length <= 0 so that NaN is caught too.
  if (!(length > 0)) problems.push_back("length: a clip must last longer than 0 seconds; it plays for 1 second");
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i].time > PlayableLength())
      problems.push_back("events[" + std::to_string(i) + "].time: " + std::to_string(events[i].time) +
                         " is past the end of the clip; the event fires at the end");
  return problems;
}

const std::vector<AnimatedProperties::Binding>& AnimationClip::Bindings() const {
  // Properties may be registered after a clip first played; look again when the set changes.
  if (bound_ && bindingsVersion_ == AnimatedProperties::Version()) return bindings_;
  if (!bound_)
    for (const std::string& problem : Problems())
      LogSink::Write(LogSeverity::Error, AssetPath() + ": fields." + problem);
  bound_ = true;
  bindingsVersion_ = AnimatedProperties::Version();
  bindings_.assign(curves.size(), {});
  // Resizing keeps the flags already set, so resolving again after a registration does not log the
  // same curve twice.
  reported_.resize(curves.size(), false);
  for (size_t i = 0; i < curves.size(); ++i) {
    const AnimationCurve& curve = curves[i];
    const AnimatedProperties::Binding binding = AnimatedProperties::Resolve(curve.property);
    std::string problem;
    // The missing property is tested first because width() reads through its pointer. A curve for
    // "position.x" must give 1 value per key, so keys of 3 numbers are refused.
    if (!binding)
      problem = "no animated property is called \"" + curve.property + "\"";
    else if (binding.width() != curve.width())
      problem = "\"" + curve.property + "\" takes " + std::to_string(binding.width()) + " value(s) per key, not " +
                std::to_string(curve.width());
    if (problem.empty()) {
      bindings_[i] = binding;
    } else if (!reported_[i]) {
      reported_[i] = true;
      LogSink::Write(LogSeverity::Error, AssetPath() + ": fields.curves[" + std::to_string(i) +
                                             "].property: " + problem + "; the curve is skipped");
    }
  }
  return bindings_;
}

}  // namespace engine
