/*
 * Registers the fixture level's two types and wins the level once enough touches have begun
 * outside the UI.
 */
#include "core/boot/TapGame.h"

#include "engine/core/TypeRegistration.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

OSTRAK_REGISTER(BootTest::TapGame, "BootTest.TapGame") {
  type.Base<::BaseGame::Game<BootTest::TapGame, BootTest::TapItem>>();
  type.Field("tapsToWin", &BootTest::TapGame::tapsToWin);
}
OSTRAK_REGISTER(BootTest::TapItem, "BootTest.TapItem") {
  type.Base<::BaseGame::GameItem<BootTest::TapGame, BootTest::TapItem>>();
}

namespace BootTest {

void TapGame::UpdateGame(float dt) {
  ::BaseGame::Game<TapGame, TapItem>::UpdateGame(dt);
  // Only a touch's beginning counts, so a finger held down over many frames is one tap.
  for (const engine::Touch& touch : engine::Input::touches())
    if (touch.phase == engine::TouchPhase::Began && !engine::EventSystem::IsPointerOverUI(touch.fingerId)) ++taps;
  // Several touches may begin in one frame and overshoot the target, hence no test for equality.
  if (taps >= tapsToWin) SetWin();
}

}  // namespace BootTest
