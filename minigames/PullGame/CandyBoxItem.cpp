/*
 * Fills the box with up to numCandy copies of the candy template, row by row from MinX and MinY.
 * Start launches Fill as a routine, which waits until the item has its Game, hands each candy to
 * it and pauses to the end of the frame before colouring it. When the loop is over it reports to
 * the Game through HasReady.
 */
#include "minigames/PullGame/CandyBoxItem.h"

#include "engine/core/ObjectTree.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/PullGame/CandyItem.h"
#include "minigames/PullGame/Game.h"

namespace PullGame {

OSTRAK_REGISTER(CandyBoxItem, "PullGame.CandyBoxItem") {
  type.Base<GameItem>();
  type.Field("candy", &CandyBoxItem::candy);
  type.Field("fixedColor", &CandyBoxItem::fixedColor);
  type.Field("ColorID", &CandyBoxItem::ColorID);
  type.Field("isColor", &CandyBoxItem::isColor);
  type.Field("numCandy", &CandyBoxItem::numCandy);
  type.Field("MinX", &CandyBoxItem::MinX);
  type.Field("MaxX", &CandyBoxItem::MaxX);
  type.Field("MinY", &CandyBoxItem::MinY);
  type.Field("MaxY", &CandyBoxItem::MaxY);
}

void CandyBoxItem::Start() {
  GameItem::Start();
  StartRoutine(Fill());
}

engine::Routine CandyBoxItem::Fill() {
  while (!game) co_await engine::NextFrame();
  // The last column's index, not the number of columns: a width of 1 with a deltaBall of 0.3 gives
  // 3, and a row then holds the four columns 0 to 3.
  const int xNum = static_cast<int>((MaxX - MinX) / deltaBall);
  int px = 0, py = 0;
  for (int i = 0; i < numCandy && candy; ++i) {
    engine::SceneObject* copy = engine::Instantiate(*candy, &transform());
    // One value shifts both x and y, so a candy is nudged along the diagonal.
    const float r = engine::Random::Range(-JITTER, JITTER);
    copy->transform().SetLocalPosition(
        {MinX + deltaBall * static_cast<float>(px) + r, MinY + deltaBall * static_cast<float>(py) + r, 0});
    if (++px > xNum) {
      px = 0;
      ++py;
    }
    // Held by reference: a candy may be gone by the end of the frame.
    const engine::Ref<CandyItem> item(copy->GetComponent<CandyItem>());
    if (!item || !game) continue;
    game->AddObject(item.get());
    co_await engine::WaitForEndOfFrame();
    if (!isColor || !item || !item->game) continue;
    if (item->game->GameType == Game::GAMETYPE::COLOR) {
      item->OnSetColor(fixedColor);
      item->ColorID = ColorID;
    } else {
      item->OnSetColor(engine::Color::White());
    }
  }
  // Reached even when numCandy is 0 or there is no template, so an empty box reports as well.
  hasFilled_ = true;
  if (Game* owner = game.get()) owner->HasReady(true);
}

}  // namespace PullGame
