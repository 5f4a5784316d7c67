/*
 * Makes the person's model once and looks up the animator, event catcher and face handler inside
 * it.
 */
#include "gameplay/VariantPerson.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/HumanAnimationCatcher.h"
#include "gameplay/VariantModel.h"

void VariantPerson::WearModel(engine::Transform& own, std::string_view tag) {
  if (model_) return;
  model_ = SpawnVariantModel(models, display ? *display : own, animatorController, tag);
  // model_ stays empty after a failure, so a later call tries again.
  if (!model_) return;
  animator = model_->GetComponentInChildren<engine::Animator>();
  animEventCatcher = model_->GetComponentInChildren<HumanAnimationCatcher>();
  characterHandler = model_->GetComponentInChildren<CharacterModel>();
}
