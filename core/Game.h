#pragma once
// The generic game controller of one mini-game: P is its concrete game, C its concrete item class.
// Each mini-game declares `class Game : public BaseGame::Game<Game, GameItem>`. The game lists its
// items in the order they were added and drives them while it runs; the list does not own them.
// Inside a class derived from BaseGame (and in its OSTRAK_REGISTER body) the name BaseGame means
// that class; reach the namespace as ::BaseGame there: type.Base<::BaseGame::Game<Game, GameItem>>().
#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/BaseGame.h"
#include "core/GameItem.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateReflection.h"
#include "engine/core/World.h"

namespace BaseGame {

template <class P, class C>
class Game : public BaseGame {
  OSTRAK_TEMPLATE_OBJECT(Game, "BaseGame.Game") { type.template Base<BaseGame>(); }

  std::vector<engine::Ref<C>> gameItems;
  // When true, BeginGame adds every C in the loaded scenes; a game may clear it in its constructor
  // and add its items itself.
  bool autoAddItems = true;

  // Gives the item this game and begins it; lists it once, however often it is added.
  void AddObject(C* item) {
    if (!item) return;
    item->SetGame(static_cast<P*>(this));
    item->BeginGame();
    if (std::find(gameItems.begin(), gameItems.end(), item) == gameItems.end()) gameItems.push_back(item);
  }

  // Unlists the item without ending it; its scene object stays.
  void RemoveObject(C* item) {
    if (!item) return;
    item->SetGame(nullptr);
    const auto it = std::find(gameItems.begin(), gameItems.end(), item);
    if (it == gameItems.end()) return;
    // While a pass walks the list, positions must not move: leave a gap, closed after the pass.
    if (passes_ > 0)
      *it = nullptr;
    else
      gameItems.erase(it);
  }

  void BeginGame(bool /*isRefresh*/) override {
    runState = RunState::RUNNING;
    if (!autoAddItems) return;
    for (C* item : engine::World::Current().FindObjectsOfType<C>()) AddObject(item);
  }

  void EndGame(bool /*isRefresh*/) override {}

  // One pass over the items listed when it starts, compacting the list in place: items marked
  // deleted are unlisted, ended and destroyed; the others are updated and keep their order. Items
  // added during the pass are listed behind and updated from the next frame on; an item marked
  // deleted during its own update is discarded in the next pass.
  void UpdateGame(float dt) override {
    Pass pass(*this);
    const size_t count = gameItems.size();
    size_t write = 0;
    for (size_t read = 0; read < count; ++read) {
      const engine::Ref<C> item = gameItems[read];
      if (!item) continue;  // removed during this pass, or destroyed by someone else
      if (item->IsDeleted()) {
        item->SetGame(nullptr);
        item->EndGame();
        item->Destroy();
        if (!Unchanged(count)) return;
        gameItems[read] = nullptr;
        continue;
      }
      item->UpdateGame(dt);
      if (!Unchanged(count)) return;
      const engine::Ref<C> kept = gameItems[read];  // the update may have removed the item itself
      gameItems[read] = nullptr;
      if (kept) gameItems[write++] = kept;
    }
    gameItems.erase(gameItems.begin() + static_cast<std::ptrdiff_t>(write),
                    gameItems.begin() + static_cast<std::ptrdiff_t>(count));
  }

  // Deleted items are skipped here and stay listed until the next UpdateGame.
  void FixedUpdateGame(float dt) override {
    ForEachLiveItem([dt](C& item) { item.FixedUpdateGame(dt); });
  }
  void LateUpdateGame(float dt) override {
    ForEachLiveItem([dt](C& item) { item.LateUpdateGame(dt); });
  }

  // The game has ended: items marked deleted go now; the list itself is left as it is.
  void Cleanup() override {
    for (size_t i = 0; i < gameItems.size(); ++i)
      if (C* item = gameItems[i].get(); item && item->IsDeleted()) item->Destroy();
  }

  void Awake() override { gameItems.clear(); }
  void OnDestroy() override { gameItems.clear(); }

 protected:
  Game() = default;

 private:
  // Counts the passes in progress (a pass can run inside another: an item may end the game);
  // the last one to finish closes the gaps that removals left.
  class Pass {
   public:
    explicit Pass(Game& game) : game_(game) { ++game_.passes_; }
    ~Pass() {
      if (--game_.passes_ == 0) std::erase_if(game_.gameItems, [](const engine::Ref<C>& item) { return !item; });
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    Game& game_;
  };

  // False when the list was dropped during an item's call (the game itself was destroyed).
  bool Unchanged(size_t count) const { return gameItems.size() >= count; }

  template <class Fn>
  void ForEachLiveItem(Fn&& call) {
    Pass pass(*this);
    const size_t count = gameItems.size();
    for (size_t i = 0; i < count && i < gameItems.size(); ++i)
      if (C* item = gameItems[i].get(); item && !item->IsDeleted()) call(*item);
  }

  int passes_ = 0;
};

}  // namespace BaseGame
