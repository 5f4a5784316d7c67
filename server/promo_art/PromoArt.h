#pragma once

#include "server/promo_art/SpriteSheet.h"

#include <string_view>
#include <vector>

namespace ostrak::devserver {

// One promotion picture: its sheet layout and how a frame looks at a point of the loop. The frame
// size must match the "resolution" of the promotion in content/promotions.json.
struct PromoArt {
  std::string_view name;
  int width;
  int height;
  int cellSize;
  Rgba (*shade)(float x, float y, float phase);
};

const std::vector<PromoArt>& AllPromoArt();

const PromoArt* FindPromoArt(std::string_view name);

}  // namespace ostrak::devserver
