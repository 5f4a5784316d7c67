/*
 * Hands out copies of a template and takes them back for reuse. Get moves a copy from the idle
 * stack to the active list, making a new one if the stack has none left, and Deactive moves it
 * back. The size limit is not applied in either of them but in CleanUpObjects, so between
 * clean-ups the pool can hold more copies than that.
 */
#include "gameplay/SceneObjectPool.h"

#include <algorithm>
#include <string>

#include "engine/core/ObjectTree.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "sdk/Logger.h"

namespace {
constexpr const char* kSceneObjectPoolTag = "[SceneObjectPool]";

// Destruction is deferred to the end of the frame; a copy on its way out counts as gone already.
bool IsGone(const engine::Ref<engine::SceneObject>& object) { return !object || object->IsDestroyed(); }
}  // namespace

SceneObjectPool::SceneObjectPool(std::shared_ptr<engine::Template> original, int size, engine::Transform* parent)
    : max_size_(size), template_(std::move(original)), parent_(parent) {
  // Uses template_ because original has been moved from. Copies that fail are left out, so fewer
  // than size may be idle.
  for (int i = 0; i < size; ++i)
    if (engine::SceneObject* copy = GenerateNew(template_.get(), parent)) deactiveGroup_.emplace_back(copy);
}

engine::SceneObject* SceneObjectPool::GenerateNew(const engine::Template* original, engine::Transform* parent) {
  if (!original) {
    Ostrak::Logger::Error("No template to copy", kSceneObjectPoolTag);
    return nullptr;
  }
  engine::SceneObject* copy = nullptr;
  try {
    copy = engine::Instantiate(*original, glm::vec3(0), glm::quat(1, 0, 0, 0));
  } catch (const engine::AssetError& error) {
    Ostrak::Logger::Error(std::string("Cannot copy the template: ") + error.what(), kSceneObjectPoolTag);
    return nullptr;
  }
  // Passing false keeps the local placement, so the copy made at the origin ends up at the
  // parent's origin.
  copy->transform().SetParent(parent, false);
  copy->SetActive(false);
  return copy;
}

engine::SceneObject* SceneObjectPool::Get() {
  engine::SceneObject* object = PopIdle();
  if (!object) object = GenerateNew(template_.get(), parent_.get());
  if (object) activeGroup_.emplace_back(object);
  return object;
}

// Copies destroyed elsewhere while idle are dropped on the way down to the first live one.
engine::SceneObject* SceneObjectPool::PopIdle() {
  while (!deactiveGroup_.empty()) {
    const engine::Ref<engine::SceneObject> top = deactiveGroup_.back();
    deactiveGroup_.pop_back();
    if (!IsGone(top)) return top.get();
  }
  return nullptr;
}

void SceneObjectPool::Deactive(engine::SceneObject* object) {
  if (!object) return;
  // Removed from the active list first, so that a later CleanUpObjects does not handle the copy as
  // still in use.
  std::erase(activeGroup_, engine::Ref<engine::SceneObject>(object));
  object->SetActive(false);
  PushIdle(*object);
}

// A copy listed twice would later be handed to two callers at once, so a second give-back of an
// idle copy only makes sure it is inactive.
void SceneObjectPool::PushIdle(engine::SceneObject& object) {
  const engine::Ref<engine::SceneObject> ref(&object);
  if (std::find(deactiveGroup_.begin(), deactiveGroup_.end(), ref) == deactiveGroup_.end())
    deactiveGroup_.push_back(ref);
}

void SceneObjectPool::CleanUpObjects() {
  while (!activeGroup_.empty()) {
    const engine::Ref<engine::SceneObject> object = activeGroup_.back();
    activeGroup_.pop_back();
    if (IsGone(object)) continue;
    // With max_size_ 2, one idle copy and three in use, the first one taken back becomes idle and
    // the other two are destroyed.
    if (static_cast<int>(deactiveGroup_.size()) < max_size_) {
      object->SetActive(false);
      PushIdle(*object);
    } else {
      engine::Destroy(object.get());
    }
  }
  // Deactive adds idle copies without a limit, so the stack may be too large even when nothing was
  // in use.
  while (static_cast<int>(deactiveGroup_.size()) > max_size_) {
    engine::Destroy(deactiveGroup_.back().get());
    deactiveGroup_.pop_back();
  }
}

// The template and parent are kept, so a later Get can still make new copies.
void SceneObjectPool::ClearAll() {
  while (!activeGroup_.empty()) {
    engine::Destroy(activeGroup_.back().get());
    activeGroup_.pop_back();
  }
  while (!deactiveGroup_.empty()) {
    engine::Destroy(deactiveGroup_.back().get());
    deactiveGroup_.pop_back();
  }
}
