#pragma once
// The gallery's index page: the contact sheet, then one entry per level with its name and its two
// frames, linked by paths relative to the page.
#include <string>
#include <vector>

#include "tools/gallery/ContactSheet.h"

namespace Gallery {

// `sheetHref` and the frames' paths are written as given, relative to the page's folder.
std::string GalleryIndexHtml(const std::vector<GalleryLevel>& levels, const std::string& sheetHref);

}  // namespace Gallery
