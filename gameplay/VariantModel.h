#pragma once
// People of the drawing kinds wear one of their level's model variants, picked at random, playing
// the level's controller: the copy is made under the person's display node.
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AnimatorController;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

// The model made under parent, its animator given the controller when there is one; none (logged
// under tag) when there are no variants or the copy cannot be made.
engine::SceneObject* SpawnVariantModel(const std::vector<std::shared_ptr<engine::Template>>& variants,
                                       engine::Transform& parent,
                                       const std::shared_ptr<engine::AnimatorController>& controller,
                                       std::string_view tag);
