/*
 * Composes one picture from pairs of level frames. ComposeContactSheet takes the boxes of each
 * level from the layout, DrawFrame reads, scales and centres a frame in its box, and DrawLabel
 * adds the name. A read error travels back from ReadPicture as a failed result, and DrawFrame
 * turns it into an entry in the caller's list, so the loop carries on.
 */
#include "tools/gallery/ContactSheet.h"

#include <fstream>
#include <iterator>

#include "tools/gallery/SheetLabel.h"

namespace Gallery {
namespace {

constexpr Colour SHEET_BACKGROUND{38, 42, 52, 255};
constexpr Colour CELL_BACKGROUND{56, 61, 74, 255};
constexpr Colour MISSING_TILE{90, 94, 104, 255};
constexpr Colour MISSING_CROSS{200, 70, 70, 255};
constexpr Colour LABEL_INK{240, 240, 236, 255};
constexpr float LABEL_CAP_HEIGHT = 17;

engine::Expected<engine::DecodedImage> ReadPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Only a file that cannot be opened is reported this way; errors in its content come from the
  // decoder.
  if (!in) return engine::Expected<engine::DecodedImage>::Fail("missing");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::ImageCodec::Decode(bytes);
}

void DrawMissingTile(Picture& sheet, const Box& box) {
  sheet.FillRect(box.left, box.top, box.width, box.height, MISSING_TILE);
  // Both diagonals, three pixels thick.
  for (int step = 0; step < box.height; ++step) {
    // Scales the row to the tile's width, so the diagonals also fit tiles that are not square: in
    // a tile 160 wide and 90 high, row 45 lies at x 80.
    const int x = step * box.width / box.height;
    for (int thick = -1; thick <= 1; ++thick) {
      sheet.FillRect(box.left + x + thick, box.top + step, 1, 1, MISSING_CROSS);
      sheet.FillRect(box.left + box.width - 1 - x + thick, box.top + step, 1, 1, MISSING_CROSS);
    }
  }
}

void DrawFrame(Picture& sheet, const Box& box, const std::filesystem::path& file, const std::string& level,
               std::vector<std::string>& problems) {
  const engine::Expected<engine::DecodedImage> image = ReadPicture(file);
  if (!image || image->width == 0 || image->height == 0) {
    problems.push_back(level + ": " + file.string() + ": " + (image ? "an empty picture" : image.error()));
    DrawMissingTile(sheet, box);
    return;
  }
  // The scaled frame keeps its proportions, so the rest of the box is split evenly: a 90 by 160
  // frame in a 180 by 160 box gets 45 pixels on either side.
  const Picture thumb = Picture::FromDecoded(*image).ScaledToFit(box.width, box.height);
  sheet.Draw(thumb, box.left + (box.width - thumb.Width()) / 2, box.top + (box.height - thumb.Height()) / 2);
}

}  // namespace

std::vector<GalleryLevel> LevelsInFolder(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  std::vector<GalleryLevel> levels;
  // Level "7" gives 7_first.png and 7_last.png. Whether they exist shows only when they are drawn.
  for (const std::string& name : names)
    levels.push_back({name, folder / (name + "_first.png"), folder / (name + "_last.png")});
  return levels;
}

Picture ComposeContactSheet(const std::vector<GalleryLevel>& levels, SheetLayout layout,
                            std::vector<std::string>& problems) {
  // Set before the sheet is sized, so the layout works with the real count. The layout is a copy;
  // the caller's stays unchanged.
  layout.levels = static_cast<int>(levels.size());
  Picture sheet(layout.SheetWidth(), layout.SheetHeight(), SHEET_BACKGROUND);
  for (int i = 0; i < layout.levels; ++i) {
    const GalleryLevel& level = levels[static_cast<std::size_t>(i)];
    const Box cell = layout.Cell(i);
    // Painted first, since the frames and the label go on top of it.
    sheet.FillRect(cell.left, cell.top, cell.width, cell.height, CELL_BACKGROUND);
    DrawFrame(sheet, layout.FirstFrame(i), level.firstFrame, level.name, problems);
    DrawFrame(sheet, layout.LastFrame(i), level.lastFrame, level.name, problems);
    DrawLabel(sheet, layout.Label(i), level.name, LABEL_CAP_HEIGHT, LABEL_INK);
  }
  return sheet;
}

}  // namespace Gallery
