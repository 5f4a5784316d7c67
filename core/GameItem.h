#pragma once
// The generic game item of one mini-game: P is its concrete game, C its concrete item class.
// Each mini-game declares `class GameItem : public BaseGame::GameItem<Game, GameItem>`.
#include "core/BaseGameItem.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateReflection.h"

namespace BaseGame {

template <class P, class C>
class GameItem : public BaseGameItem {
  OSTRAK_TEMPLATE_OBJECT(GameItem, "BaseGame.GameItem") { type.template Base<BaseGameItem>(); }

  // The game the item belongs to: set when the game adds it, cleared when it removes or discards it.
  engine::Ref<P> game;
  // Marked for removal: the game discards the item at its next update.
  bool isDeleted = false;

  void SetGame(P* owner) { game = owner; }
  // Forwarded to the game; an item without a game does nothing.
  void SetWin() {
    if (P* owner = game.get()) owner->SetWin();
  }
  void SetLose() {
    if (P* owner = game.get()) owner->SetLose();
  }
  // An item without a game answers that the game has ended, so a stray item never holds up the host.
  bool HasEnd() const {
    const P* owner = game.get();
    return owner ? owner->HasEnd() : true;
  }

  // Overrides call this first.
  virtual void BeginGame() { isDeleted = false; }
  virtual void EndGame() {}
  virtual void UpdateGame(float /*dt*/) {}
  virtual void FixedUpdateGame(float /*dt*/) {}
  virtual void LateUpdateGame(float /*dt*/) {}

  void Delete() { isDeleted = true; }
  bool IsDeleted() const { return isDeleted; }
  // Destroys the item's whole scene object, but only once it is marked deleted.
  void Destroy() {
    if (isDeleted) engine::Destroy(&sceneObject());
  }

 protected:
  GameItem() = default;
};

}  // namespace BaseGame
