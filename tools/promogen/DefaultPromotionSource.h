#pragma once
// Reading the JSON source of the promotion packaged with the game. Stricter than the game's reader
// of answers: a build must not ship a promotion with a misspelt member, without a name or store
// package, or with a frame size the picture cannot be cut into.
#include <string_view>

#include "engine/core/Expected.h"
#include "sdk/CrossPromoResponse.h"

namespace promogen {

// The promotion, or the reason the source is unusable.
engine::Expected<Ostrak::CrossPromoResponse> ReadDefaultPromotion(std::string_view jsonText);

}  // namespace promogen
