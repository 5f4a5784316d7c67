#pragma once
// The controller of a serenade level: a man sings to a woman while a needle swings over a power
// gauge. A tap stops the needle; a green stop fills the love bar by a full step and she listens, a
// yellow one by half a step, and a stop outside both earns him a slap. A second later the needle
// swings again. The level is won when the bar is full; it cannot be lost.
#include "core/Game.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "minigames/SOSGame/GameItem.h"

namespace SOSGame {

class Girl;
class Guy;
class LoveBar;
class PowerBar;

class Game final : public ::BaseGame::Game<Game, GameItem>, public engine::IPointerDownHandler {
  OSTRAK_OBJECT(Game)

 public:
  enum class STATE { PREPARE = 0, PLAYING = 1, WAIT_ANIM = 2, RESULT = 3 };

  // Seconds before the needle first starts, and between a stop and the next swing.
  static constexpr float WAIT_TIMER = 1.0f;

  // Love added by a green stop; a yellow stop adds half of it.
  float greenPower = 0.5f;
  engine::Ref<PowerBar> powerBar;
  engine::Ref<LoveBar> loveBar;
  engine::Ref<Guy> guy;
  engine::Ref<Girl> girl;
  STATE state = STATE::PREPARE;
  float ticker = 0;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void SetState(STATE newState);
  void OnPointerDown(engine::PointerEventData& eventData) override;
  // Not called by the game itself: for an animation event or a control in the scene to bind.
  void GuySingGirlASong();
  void OnLoveBarFinish(float percentage);
  void OnSlapHit();
};

}  // namespace SOSGame
