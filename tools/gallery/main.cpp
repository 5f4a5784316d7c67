// ostrak-gallery-sheet: the level gallery's contact sheet and index page from the frames the
// game's --level-shots wrote.
//   ostrak-gallery-sheet FRAMES_DIR OUT_DIR [--columns N] LEVEL...
// writes OUT_DIR/contact-sheet.png and OUT_DIR/index.html, the levels in the order given. Exit
// code 0; 1 when a frame was missing or unreadable (the sheet and page are still written, with a
// crossed-out tile in its place); 2 on a bad command line or when the outputs cannot be written.
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tools/common/GeneratedFile.h"
#include "tools/gallery/ContactSheet.h"
#include "tools/gallery/GalleryIndex.h"

namespace {

constexpr const char* SHEET_FILE = "contact-sheet.png";
constexpr const char* INDEX_FILE = "index.html";

int Usage(const std::string& fault) {
  std::fprintf(stderr,
               "ostrak-gallery-sheet: %s\nusage: ostrak-gallery-sheet FRAMES_DIR OUT_DIR [--columns N] LEVEL...\n",
               fault.c_str());
  return 2;
}

engine::Status WriteSheet(const Gallery::Picture& sheet, const std::filesystem::path& file) {
  std::filesystem::path partial = file;
  partial += ".partial";
  const engine::DecodedImage image = sheet.ToDecoded();
  if (engine::Status written = engine::ImageCodec::WritePng(partial, image.width, image.height, image.rgba); !written)
    return written;
  std::error_code renameError;
  std::filesystem::rename(partial, file, renameError);
  return renameError ? engine::Status::Fail(renameError.message()) : engine::Status::Ok();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage("needs the frames' folder and the output folder");
  const std::filesystem::path framesDir = argv[1];
  const std::filesystem::path outDir = argv[2];
  Gallery::SheetLayout layout;
  std::vector<std::string> names;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--columns") {
      const char* value = i + 1 < argc ? argv[++i] : "";
      const char* end = value + std::char_traits<char>::length(value);
      const auto [ptr, ec] = std::from_chars(value, end, layout.columns);
      if (ec != std::errc() || ptr != end || layout.columns < 1) return Usage("--columns needs a positive number");
    } else {
      names.push_back(arg);
    }
  }
  if (names.empty()) return Usage("no levels named");

  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  if (error) return Usage(outDir.string() + ": " + error.message());

  std::vector<std::string> problems;
  const Gallery::Picture sheet =
      Gallery::ComposeContactSheet(Gallery::LevelsInFolder(framesDir, names), layout, problems);
  if (const engine::Status written = WriteSheet(sheet, outDir / SHEET_FILE); !written)
    return Usage((outDir / SHEET_FILE).string() + ": " + written.error());

  // The page links the frames where they lie, relative to itself.
  const std::filesystem::path framesFromPage = std::filesystem::relative(framesDir, outDir, error);
  const std::vector<Gallery::GalleryLevel> linked =
      Gallery::LevelsInFolder(error ? std::filesystem::absolute(framesDir) : framesFromPage, names);
  try {
    ToolCommon::WriteFileAtomically(outDir / INDEX_FILE, Gallery::GalleryIndexHtml(linked, SHEET_FILE));
  } catch (const std::exception& fault) {
    return Usage(fault.what());
  }
  for (const std::string& problem : problems) std::fprintf(stderr, "ostrak-gallery-sheet: %s\n", problem.c_str());
  std::printf("%s (%d x %d, %zu levels) and %s written\n", (outDir / SHEET_FILE).c_str(), sheet.Width(), sheet.Height(),
              names.size(), (outDir / INDEX_FILE).c_str());
  return problems.empty() ? 0 : 1;
}
