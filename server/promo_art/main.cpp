// Draws one promotion picture of the development server's sample content:
//   ostrak-promo-art NAME OUTPUT.png
#include "server/promo_art/PromoArt.h"

#include <filesystem>
#include <iostream>

int main(int argc, char* argv[]) {
  using namespace ostrak::devserver;
  // A wrong argument count and an unknown name both end in the usage text and exit code 2; a
  // failed save gives 1.
  const PromoArt* art = argc == 3 ? FindPromoArt(argv[1]) : nullptr;
  if (art == nullptr) {
    std::cerr << "Usage: ostrak-promo-art NAME OUTPUT.png, NAME one of:";
    for (const PromoArt& entry : AllPromoArt()) {
      std::cerr << ' ' << entry.name;
    }
    std::cerr << '\n';
    return 2;
  }
  const std::filesystem::path output = argv[2];
  std::error_code error;
  // A bare file name has no folder to create, and asking for an empty one would report an error.
  if (output.has_parent_path()) {
    std::filesystem::create_directories(output.parent_path(), error);
  }
  SpriteSheet sheet(art->width, art->height, art->cellSize);
  sheet.Paint(art->shade);
  // A folder that could not be created counts as a failed save, without trying the write.
  if (error || !sheet.WritePng(output.string())) {
    std::cerr << "ostrak-promo-art: cannot write " << output << '\n';
    return 1;
  }
  return 0;
}
