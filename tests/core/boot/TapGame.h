#pragma once
// The fixture level of the boot tests: won after a number of taps that reach the level (a touch
// that starts over a view is the view's, not the level's).
#include "core/Game.h"
#include "core/GameItem.h"

namespace BootTest {

class TapItem;

class TapGame : public BaseGame::Game<TapGame, TapItem> {
  OSTRAK_OBJECT(TapGame)

 public:
  int tapsToWin = 3;
  int taps = 0;

  void UpdateGame(float dt) override;
};

class TapItem : public BaseGame::GameItem<TapGame, TapItem> {
  OSTRAK_OBJECT(TapItem)
};

}  // namespace BootTest
