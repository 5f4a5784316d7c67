#pragma once
// A box that fills itself: once it belongs to a game it lays its candies out on a grid, one a
// frame, colouring them when it is a coloured box, and then reports ready.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "minigames/PullGame/GameItem.h"

namespace engine {
class Template;
}

namespace PullGame {

class CandyBoxItem final : public GameItem {
  OSTRAK_OBJECT(CandyBoxItem)

 public:
  // Grid spacing of the candies.
  static constexpr float deltaBall = 0.8f;
  // Both axes of a candy's place share one random offset of at most this much.
  static constexpr float JITTER = 0.1f;

  std::shared_ptr<engine::Template> candy;
  engine::Color fixedColor = engine::Color::White();
  int ColorID = -1;
  bool isColor = false;
  int numCandy = 5;
  float MinX = -1;
  float MaxX = 1;
  float MinY = 0;
  float MaxY = 0;

  bool HasFilled() const { return hasFilled_; }

 protected:
  void Start() override;

 private:
  engine::Routine Fill();

  bool hasFilled_ = false;
};

}  // namespace PullGame
