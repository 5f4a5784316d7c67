#pragma once
// What fills a shape: a colour for every point of the picture.
#include <functional>

#include "tools/texgen/Rgba.h"
#include "tools/texgen/Vec2.h"

namespace TexGen {

using Paint = std::function<Rgba(Vec2)>;

Paint Solid(Rgba colour);
// `top` at y = fromY, `bottom` at y = toY, held beyond both.
Paint VerticalGradient(float fromY, Rgba top, float toY, Rgba bottom);
Paint LinearGradient(Vec2 from, Rgba start, Vec2 to, Rgba end);
Paint RadialGradient(Vec2 center, float radius, Rgba inner, Rgba outer);

}  // namespace TexGen
