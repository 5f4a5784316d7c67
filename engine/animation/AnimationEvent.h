#pragma once
// A named operation that a clip calls on the components of the animator's object when its
// playhead reaches the event's time: {"time": 0.25, "function": "OnEndPlayingAnimShow"}. At most one
// argument: "intParameter", "floatParameter", "stringParameter" or "boolParameter".
#include <string>

#include "engine/core/Reflection.h"

namespace engine {

template <class T>
struct JsonCodec;

struct AnimationEvent {
  OSTRAK_RECORD(AnimationEvent)

  float time = 0;  // seconds into the clip, 0 to its length
  std::string function;
  MessageArg parameter;  // none unless the file gives one
};

template <>
struct JsonCodec<AnimationEvent> {
  static void Read(AnimationEvent& out, const Json& value, ReadContext& context);
  static void Write(const AnimationEvent& in, Json& value, WriteContext& context);
};

}  // namespace engine
