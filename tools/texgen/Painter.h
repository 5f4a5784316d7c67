#pragma once
// Puts shapes onto an image. Edges are anti-aliased from the distance field: a pixel is covered by
// the share of its area inside the edge, which for a distance d from the pixel centre is 0.5 - d.
#include "tools/texgen/Image.h"
#include "tools/texgen/Paint.h"
#include "tools/texgen/Shape.h"

namespace TexGen {

void Fill(Image& image, const Shape& shape, const Paint& paint);
void Fill(Image& image, const Shape& shape, Rgba colour);

// Lays the paint over the whole picture: surfaces computed pixel by pixel.
void FillImage(Image& image, const Paint& paint);

// Fills the shape and its copies one picture-width and -height away, so that shapes crossing an
// edge come back in on the other side and the picture tiles without seams.
void FillWrapped(Image& image, const Shape& shape, const Paint& paint);

// A blurred fill: the edge fades over `softness` pixels on either side. Shadows and glows.
void FillSoft(Image& image, const Shape& shape, const Paint& paint, float softness);

// Writes `inside` or `outside` exactly, by whether the pixel centre lies in the shape: pictures whose
// coverage is counted per pixel must not have partial edges.
void FillBinary(Image& image, const Shape& shape, Rgba inside, Rgba outside);

}  // namespace TexGen
