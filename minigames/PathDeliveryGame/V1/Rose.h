#pragma once
// Couriers and people carry a rose in the right hand, placed as the rose template places it.
#include <memory>

class CharacterModel;

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace PathDeliveryGame::V1 {

// A rose copy in the model's right hand; none (logged) without a template or a model.
engine::SceneObject* PutRoseInHand(const std::shared_ptr<engine::Template>& rose, CharacterModel* model,
                                   const engine::SceneObject& owner);

}  // namespace PathDeliveryGame::V1
