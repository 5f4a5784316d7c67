#pragma once
// A marker line of the container: a trigger band across it that lights up while at least one
// piece of popcorn lies in it. Pieces are told apart by the names they get when poured, so a piece
// whose shape enters twice without leaving counts once.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"
#include "minigames/PopCornGame/GameItem.h"

namespace engine {
class Renderer;
}

namespace PopCornGame {

class LineItem final : public GameItem, public engine::physics::CollisionListener {
  OSTRAK_OBJECT(LineItem)

 public:
  engine::Ref<engine::Renderer> render;
  engine::Color activeColor;
  engine::Color inActiveColor;
  std::vector<std::string> listName;

  bool GetCorrect() const { return !listName.empty(); }

  void OnTriggerEnter(engine::physics::Collider& other) override;
  void OnTriggerExit(engine::physics::Collider& other) override;

 private:
  void ShowColor(const engine::Color& color);
};

}  // namespace PopCornGame
