#pragma once
// Reading the JSON source of the shipped default configuration. Stricter than the game's reader of
// downloaded documents: a build must not ship a configuration with a misspelt or forgotten member
// silently replaced by a default, or without levels.
#include <string_view>

#include "engine/core/Expected.h"
#include "sdk/GameConfig.h"

namespace configgen {

// The configuration, or the reason the source is unusable.
engine::Expected<Ostrak::GameConfig> ReadDefaultConfig(std::string_view jsonText);

}  // namespace configgen
