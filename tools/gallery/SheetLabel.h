#pragma once
// Lettering on the contact sheet, in the bold font the game's generated pictures use.
#include <string_view>

#include "tools/gallery/Picture.h"
#include "tools/gallery/SheetLayout.h"

namespace Gallery {

// The ASCII text centred in the box, as large as `capHeight` allows and smaller where it would not
// fit the box's width.
void DrawLabel(Picture& sheet, const Box& box, std::string_view text, float capHeight, Colour colour);

}  // namespace Gallery
