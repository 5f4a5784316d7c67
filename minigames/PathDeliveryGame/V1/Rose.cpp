/*
 * Makes a copy of a rose template and hangs it on a character model's right hand. A missing input
 * or an asset error is logged and gives null, so a caller that uses the result has to check it.
 */
#include "minigames/PathDeliveryGame/V1/Rose.h"

#include <string>

#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "gameplay/CharacterModel.h"
#include "minigames/PathDeliveryGame/V1/DrawCanvas.h"
#include "sdk/Logger.h"

namespace PathDeliveryGame::V1 {

engine::SceneObject* PutRoseInHand(const std::shared_ptr<engine::Template>& rose, CharacterModel* model,
                                   const engine::SceneObject& owner) {
  if (!rose || !model) {
    Ostrak::Logger::Error("A rose needs its template and a model to hold it", DrawCanvas::TAG, &owner);
    return nullptr;
  }
  engine::SceneObject* copy = nullptr;
  try {
    copy = engine::Instantiate(*rose);
  } catch (const engine::AssetError& error) {
    Ostrak::Logger::Error(std::string("Cannot make a rose: ") + error.what(), DrawCanvas::TAG, &owner);
    return nullptr;
  }
  // Read before attaching and written back after it, so the rose keeps the template's local offset
  // and size, now relative to the hand. Rotation is left as the attachment sets it.
  const glm::vec3 position = copy->transform().localPosition();
  const glm::vec3 scale = copy->transform().localScale();
  model->AttachedToRightHand(copy, false);
  copy->transform().SetLocalPosition(position);
  copy->transform().SetLocalScale(scale);
  return copy;
}

}  // namespace PathDeliveryGame::V1
