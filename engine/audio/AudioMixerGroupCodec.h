#pragma once
// How a field holding a mixer group reads and writes: "Audio/GameMixer.json#SFX". Include this
// in any source file that declares such a field (OSTRAK_REGISTER).
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/TypeRegistration.h"

namespace engine {

template <>
struct JsonCodec<std::shared_ptr<audio::AudioMixerGroup>> {
  static void Read(std::shared_ptr<audio::AudioMixerGroup>& out, const Json& value, ReadContext& context);
  static void Write(const std::shared_ptr<audio::AudioMixerGroup>& in, Json& value, WriteContext& context);
};

}  // namespace engine
