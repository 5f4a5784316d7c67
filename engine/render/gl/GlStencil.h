#pragma once
// The stencil and colour-write state of one draw, and the stencil clear that starts a pass.
#include "engine/render/StencilState.h"

namespace engine::gl {

void ApplyStencil(const StencilState& state);
void ClearStencil();

}  // namespace engine::gl
