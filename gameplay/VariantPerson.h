#pragma once
// What a person of the path-drawing kinds is besides its part in the game: it wears one of the
// level's model variants (see VariantModel.h) under its display node and drives that model's
// animator, animation events and face. A kind's person derives from its GameItem and from this,
// and registers the scene's fields with RegisterVariantPersonFields<Human>(type).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class CharacterModel;
class HumanAnimationCatcher;

namespace engine {
class Animator;
class AnimatorController;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

class VariantPerson {
 public:
  virtual ~VariantPerson() = default;

  // Scene.
  engine::Ref<engine::Transform> display;
  std::shared_ptr<engine::AnimatorController> animatorController;
  std::vector<std::shared_ptr<engine::Template>> models;

  // The worn model's parts; none until the model is made.
  engine::Ref<CharacterModel> characterHandler;
  engine::Ref<engine::Animator> animator;
  engine::Ref<HumanAnimationCatcher> animEventCatcher;

 protected:
  // Makes the model under display (under own, the person's node, without one) and takes its
  // parts; a person begun twice (added twice) still wears one model. Failures are logged under tag.
  void WearModel(engine::Transform& own, std::string_view tag);

 private:
  engine::Ref<engine::SceneObject> model_;
};

template <class Person, class Builder>
void RegisterVariantPersonFields(Builder& type) {
  type.template Field<engine::Ref<engine::Transform>>("display", &Person::display);
  type.template Field<std::shared_ptr<engine::AnimatorController>>("animatorController", &Person::animatorController);
  type.template Field<std::vector<std::shared_ptr<engine::Template>>>("models", &Person::models);
}
