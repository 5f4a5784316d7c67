#pragma once
// Turns a camera's sorted draws into stencil work for sprite masks: every mask draw moves to the
// front of the pass and marks its bit, one stencil bit per distinct range of sorting orders, and
// every masked sprite tests the bits of the masks whose range holds its sorting order. A sprite
// visible inside masks that no mask reaches draws nothing; one visible outside draws everywhere.
#include <vector>

#include "engine/render/DrawCommand.h"

namespace engine {

void ResolveSpriteMasks(std::vector<DrawCommand>& commands);

}  // namespace engine
