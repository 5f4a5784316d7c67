#pragma once
// One block of the stack under the hexagon. It takes its colour from its place in the stack, and a
// tap blows it away with a burst and a hard knock.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "minigames/HexDropGame/GameItem.h"

namespace engine {
class Template;
}

namespace HexDropGame {

class ItemBlock final : public GameItem {
  OSTRAK_OBJECT(ItemBlock)

 public:
  // How long the burst of a blown block stays in the scene.
  static constexpr float EXPLODE_LIFETIME = 1;

  std::vector<engine::Color> listColor;
  std::shared_ptr<engine::Template> objExplode;
  std::int32_t colorID = 0;
  bool isSetup = false;
  bool isTapMe = false;

  // Reduced to an index of listColor and shown on the block's own material.
  void SetCOLORID(std::int32_t value);
  void OnClickMe();
};

}  // namespace HexDropGame
