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

// Empty, with the reason, when the file is not a picture.
engine::DecodedImage ReadPicture(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  engine::DecodedImage image;
  if (!in) {
    error = "missing";
    return image;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!engine::ImageCodec::Decode(bytes, image, error)) image = {};
  return image;
}

void DrawMissingTile(Picture& sheet, const Box& box) {
  sheet.FillRect(box.left, box.top, box.width, box.height, MISSING_TILE);
  // Both diagonals, three pixels thick.
  for (int step = 0; step < box.height; ++step) {
    const int x = step * box.width / box.height;
    for (int thick = -1; thick <= 1; ++thick) {
      sheet.FillRect(box.left + x + thick, box.top + step, 1, 1, MISSING_CROSS);
      sheet.FillRect(box.left + box.width - 1 - x + thick, box.top + step, 1, 1, MISSING_CROSS);
    }
  }
}

void DrawFrame(Picture& sheet, const Box& box, const std::filesystem::path& file, const std::string& level,
               std::vector<std::string>& problems) {
  std::string error;
  const engine::DecodedImage image = ReadPicture(file, error);
  if (image.width == 0 || image.height == 0) {
    problems.push_back(level + ": " + file.string() + ": " + (error.empty() ? "an empty picture" : error));
    DrawMissingTile(sheet, box);
    return;
  }
  const Picture thumb = Picture::FromDecoded(image).ScaledToFit(box.width, box.height);
  sheet.Draw(thumb, box.left + (box.width - thumb.Width()) / 2, box.top + (box.height - thumb.Height()) / 2);
}

}  // namespace

std::vector<GalleryLevel> LevelsInFolder(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  std::vector<GalleryLevel> levels;
  for (const std::string& name : names)
    levels.push_back({name, folder / (name + "_first.png"), folder / (name + "_last.png")});
  return levels;
}

Picture ComposeContactSheet(const std::vector<GalleryLevel>& levels, SheetLayout layout,
                            std::vector<std::string>& problems) {
  layout.levels = static_cast<int>(levels.size());
  Picture sheet(layout.SheetWidth(), layout.SheetHeight(), SHEET_BACKGROUND);
  for (int i = 0; i < layout.levels; ++i) {
    const GalleryLevel& level = levels[static_cast<std::size_t>(i)];
    const Box cell = layout.Cell(i);
    sheet.FillRect(cell.left, cell.top, cell.width, cell.height, CELL_BACKGROUND);
    DrawFrame(sheet, layout.FirstFrame(i), level.firstFrame, level.name, problems);
    DrawFrame(sheet, layout.LastFrame(i), level.lastFrame, level.name, problems);
    DrawLabel(sheet, layout.Label(i), level.name, LABEL_CAP_HEIGHT, LABEL_INK);
  }
  return sheet;
}

}  // namespace Gallery
