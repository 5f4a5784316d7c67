/*
 * Picks one template at random, instantiates it under the given parent and hands its animator the
 * shared controller. Callers get a null pointer when the list is empty, the picked entry is null
 * or instantiation throws an AssetError.
 */
#include "gameplay/VariantModel.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "sdk/Logger.h"

engine::SceneObject* SpawnVariantModel(const std::vector<std::shared_ptr<engine::Template>>& variants,
                                       engine::Transform& parent,
                                       const std::shared_ptr<engine::AnimatorController>& controller,
                                       std::string_view tag) {
  // Checked before the draw, since the index below needs at least one entry to point at.
  if (variants.empty()) {
    Ostrak::Logger::Error("A person has no model variants", tag, &parent.sceneObject());
    return nullptr;
  }
  const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(variants.size())));
  const engine::Template* variant = variants[pick].get();
  if (!variant) return nullptr;
  engine::SceneObject* model = nullptr;
  try {
    model = engine::Instantiate(*variant, &parent);
  } catch (const engine::AssetError& error) {
    Ostrak::Logger::Error(std::string("Cannot make a person's model: ") + error.what(), tag, &parent.sceneObject());
    return nullptr;
  }
  // A model without an animator, or a call without a controller, still succeeds: the model is
  // returned as it was instantiated.
  if (engine::Animator* animator = model->GetComponentInChildren<engine::Animator>(); animator && controller)
    animator->SetController(controller);
  return model;
}
