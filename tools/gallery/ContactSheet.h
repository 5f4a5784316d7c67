#pragma once
// The level gallery's contact sheet: every level's first and last frame, shrunk, side by side in a
// grid with the level's name under each pair. A frame that is missing or cannot be read becomes a
// crossed-out tile and a line in `problems`, so one broken level still leaves a sheet of the rest.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/gallery/Picture.h"
#include "tools/gallery/SheetLayout.h"

namespace Gallery {

struct GalleryLevel {
  std::string name;
  std::filesystem::path firstFrame;
  std::filesystem::path lastFrame;
};

// The levels' frames as the game's --level-shots writes them into `folder`.
std::vector<GalleryLevel> LevelsInFolder(const std::filesystem::path& folder, const std::vector<std::string>& names);

// `layout.levels` is set from the list.
Picture ComposeContactSheet(const std::vector<GalleryLevel>& levels, SheetLayout layout,
                            std::vector<std::string>& problems);

}  // namespace Gallery
