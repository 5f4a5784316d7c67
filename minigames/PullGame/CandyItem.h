#pragma once
// One candy: a ball that falls under physics. Coloured candies colour the grey ones they touch
// (in colour-mixing levels they blend towards the target colour instead); the cup counts the
// coloured ones and any candy in a dead zone loses the level.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"
#include "minigames/PullGame/GameItem.h"

namespace engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace engine

namespace PullGame {

class CandyItem final : public GameItem, public engine::physics::CollisionListener {
  OSTRAK_OBJECT(CandyItem)

 public:
  bool isColor = false;
  engine::Ref<engine::Renderer> meshRenderer;
  // The colours a candy told to take white picks from at random.
  std::vector<std::shared_ptr<engine::Material>> listMat;
  int ParentID = 0;
  int ColorID = -1;

  bool isScore = false;
  int endLayer = -1;
  int deadZoneLayer = -1;

  void BeginGame() override;

  // White means a colour of listMat picked at random; any other colour is painted as it is.
  void OnSetColor(const engine::Color& color);
  engine::Color GetColor() const;

  void OnCollisionStay(const engine::physics::Collision& collision) override;
  void OnTriggerEnter(engine::physics::Collider& other) override;

 private:
  void SpreadColorTo(CandyItem& other);
  void MixColorWith(const CandyItem& other, int combine);
  void LoseAndVanish();
};

// Whether an object's name holds the word, whatever its case ("Candy", "BombBig").
bool NameHolds(const engine::SceneObject& object, std::string_view lowerWord);

}  // namespace PullGame
