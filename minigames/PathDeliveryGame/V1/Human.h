#pragma once
// A person waiting for a rose: wears one of the level's model variants, takes a rose from a
// courier, then passes it on to a partner who has none, and is done when the last clip of that
// hand-over has played. The level waits for those clips before it is decided.
#include <memory>

#include <glm/glm.hpp>

#include "gameplay/VariantPerson.h"
#include "minigames/PathDeliveryGame/V1/GameItem.h"

namespace engine {
class Template;
}

namespace PathDeliveryGame::V1 {

class Human final : public GameItem, public VariantPerson {
  OSTRAK_OBJECT(Human)

 public:
  enum class STATE { IDLE = 0, GET_FLOWER = 1, GIVE_FLOWER = 2, FINISH = 3 };

  // Scene, as well as the display and the model variants with their controller.
  std::shared_ptr<engine::Template> roseTemplate;
  engine::Ref<Human> partner;

  bool hadFlower = false;
  STATE state = STATE::IDLE;

  void BeginGame() override;
  void EndGame() override;
  void SetState(STATE newState);

 private:
  void Subscribe(bool subscribe);
  void OnGiveItemEnd();
  void Face(const glm::vec3& point);
};

}  // namespace PathDeliveryGame::V1
