#pragma once
// The on-screen pointer that shows the direction and strength of the player's drag.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class CharacterDirController final : public engine::Component {
  OSTRAK_OBJECT(CharacterDirController)

 public:
  float MAX_RANGE = 25;  // local distance of the pointer at full strength
  engine::Ref<engine::Transform> pointer;

  void Show();
  void Hide();
  // Places the pointer at direction scaled from maxRange to MAX_RANGE, looking along direction.
  void MoveTo(const glm::vec3& direction, float maxRange);

 private:
  void SetPointerActive(bool active);
};
