/*
 * Keeps a stack of views for each layer and changes it through routines that wait for the show and
 * hide animations. Requests made while the manager is not ready become queued commands, and Update
 * starts at most one per frame outside a transition. PushRoutine and PopRoutine keep
 * isInTransition raised until they finish, and lower it before calling back. Templates are cached
 * by path, and a reusable view is parked by path when popped so that a later push can take it up
 * again.
 */
#include "ui/UIManager.h"

#include "engine/core/Assets.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "sdk/Logger.h"

OSTRAK_REGISTER(UIManager, "UIManager") {
  type.Base<Ostrak::SingletonPersistent<UIManager>>();
  type.Field("LayerTransforms", &UIManager::LayerTransforms);
  type.Field("uiCamera", &UIManager::uiCamera);
  type.Field("pConfetti", &UIManager::pConfetti);
  type.Method("TriggerConfetti", &UIManager::TriggerConfetti);
}

void UIManager::PushView(const std::string& path, UILayer layer, ViewCallback callback) {
  if (IsReady())
    PushView_Internal(path, layer, callback);
  else
    queueCommands.push_back(std::make_unique<PushMenuCommand>(path, layer, std::move(callback)));
}

void UIManager::PopView(UILayer layer, DoneCallback callback) {
  if (IsReady())
    PopView_Internal(layer, callback);
  else
    queueCommands.push_back(std::make_unique<PopMenuCommand>(layer, std::move(callback)));
}

// Only the view's layer is used: what leaves is the top of that layer.
void UIManager::PopView(const UIView& view, DoneCallback callback) { PopView(view.GetLayer(), std::move(callback)); }

void UIManager::GetTopView(UILayer layer, ViewCallback callback) {
  if (IsReady())
    GetTopView_Internal(layer, callback);
  else
    queueCommands.push_back(std::make_unique<GetTopMenuCommand>(layer, std::move(callback)));
}

bool UIManager::IsLayerEmpty(UILayer layer) const { return Stack(layer).empty(); }

engine::Routine UIManager::WaitForReady() {
  while (!IsReady()) co_await engine::NextFrame();
}

void UIManager::TriggerConfetti() {
  if (pConfetti) pConfetti->Play();
}

void UIManager::Update() {
  if (isInTransition || queueCommands.empty()) return;
  // Taken off the queue before it runs, so requests queued meanwhile line up behind the remaining
  // ones.
  std::unique_ptr<MenuCommand> command = std::move(queueCommands.front());
  queueCommands.pop_front();
  command->Run(*this);
}

std::vector<engine::Ref<UIView>>& UIManager::Stack(UILayer layer) const {
  auto& stack = viewStacks.at(static_cast<size_t>(layer));
  // A view destroyed elsewhere leaves an empty Ref behind. Dropping those on each access means
  // that back() gives a live view and that empty() counts only live ones.
  std::erase_if(stack, [](const engine::Ref<UIView>& view) { return !view; });
  return stack;
}

engine::Transform* UIManager::LayerParent(UILayer layer) const {
  const auto index = static_cast<size_t>(layer);
  if (index < LayerTransforms.size() && LayerTransforms[index]) return LayerTransforms[index].get();
  Ostrak::Logger::Error("The view stack has no parent for layer " + std::to_string(index));
  return nullptr;
}

std::shared_ptr<engine::Template> UIManager::GetTemplate(const std::string& path) {
  if (auto it = templateCache.find(path); it != templateCache.end()) return it->second;
  std::shared_ptr<engine::Template> loaded;
  try {
    loaded = engine::Resources::Load<engine::Template>(path);
  } catch (const std::exception& error) {
    Ostrak::Logger::Error("The view " + path + " cannot be loaded: " + error.what());
  }
  // A failed load is stored as null too, so a bad path is loaded only once; later pushes find the
  // null and PushRoutine turns them away.
  templateCache.emplace(path, loaded);
  return loaded;
}

engine::SceneObject* UIManager::Unpark(const std::string& path, UILayer layer) {
  const auto parked = parkedViews.find(path);
  if (parked == parkedViews.end()) return nullptr;
  const engine::Ref<UIView> view = parked->second;
  // Removed before the view is tested, so a view destroyed while parked does not keep its path
  // occupied. The null result then makes PushRoutine build a new instance.
  parkedViews.erase(parked);
  if (!view) return nullptr;
  // Last among the layer's children, so that it draws over the views pushed before it.
  view->transform().SetParent(nullptr, false);
  view->transform().SetParent(LayerParent(layer), false);
  view->SetActive(true);
  return &view->sceneObject();
}

void UIManager::PushView_Internal(const std::string& path, UILayer layer, const ViewCallback& callback) {
  Stack(layer);  // refuses a value that names no layer before anything changes
  isInTransition = true;
  // A manager that cannot run routines (deactivated) must not stay in transition for good.
  if (!StartRoutine(PushRoutine(GetTemplate(path), path, layer, callback))) isInTransition = false;
}

void UIManager::PopView_Internal(UILayer layer, const DoneCallback& callback) {
  // On an empty layer the request ends here and the callback is not called.
  if (Stack(layer).empty()) return;
  isInTransition = true;
  if (!StartRoutine(PopRoutine(layer, callback))) isInTransition = false;
}

void UIManager::GetTopView_Internal(UILayer layer, const ViewCallback& callback) {
  if (!callback) return;
  const auto& stack = Stack(layer);
  callback(stack.empty() ? nullptr : stack.back().get());
}

// The parameters are taken by value because the routine lives on across frames, after the caller's
// arguments may be gone.
engine::Routine UIManager::PushRoutine(std::shared_ptr<engine::Template> viewTemplate, std::string path, UILayer layer,
                                       ViewCallback callback) {
  isInTransition = true;
  // A path without a view would otherwise hold the transition for good and block every later
  // request; it is reported and skipped instead.
  if (!viewTemplate) {
    Ostrak::Logger::Error("No view template at " + path);
    isInTransition = false;
    co_return;
  }
  // A picture or animation of the view that cannot be read fails here, naming its file; the
  // caller gets no view and the stack goes on with later requests.
  engine::SceneObject* instance = Unpark(path, layer);
  try {
    if (!instance) instance = engine::Instantiate(*viewTemplate, LayerParent(layer));
  } catch (const std::exception& error) {
    Ostrak::Logger::Error("The view " + path + " cannot be loaded: " + error.what());
    isInTransition = false;
    co_return;
  }
  engine::Ref<UIView> view = instance ? instance->GetComponent<UIView>() : nullptr;
  if (!view) {
    Ostrak::Logger::Error("The template " + path + " carries no UIView");
    // Without a UIView nothing could ever pop this instance, so it is destroyed instead of staying
    // in the layer.
    if (instance) engine::Destroy(instance);
    isInTransition = false;
    co_return;
  }
  // Layer and path are set before OnLoaded, so they are valid there; PopRoutine later parks the
  // view under this path.
  view->SetLayer(layer);
  view->templatePath = path;
  view->OnLoaded();
  view->PlayShowAnimation();
  while (view && view->IsInAnimation()) co_await engine::NextFrame();
  // The view can be destroyed while its animation runs; it then never reaches the stack, and the
  // callback is not called.
  if (!view) {
    isInTransition = false;
    co_return;
  }

  // Fetched after the wait, so views destroyed in the meantime are already dropped.
  auto& stack = Stack(layer);
  view->OnActivated();
  // The new view is not on the stack yet, so back() is the one it covers.
  if (!stack.empty()) stack.back()->OnDeactivated();
  if (view->isFullscreen) {
    // Hides from the top down to the nearest fullscreen view, since that one hid what lies below
    // it when it was pushed. With fullscreen A under popups B and C, a fullscreen D hides C, B and
    // A.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
      (*it)->SetActive(false);
      if ((*it)->isFullscreen) break;
    }
  }
  stack.push_back(view);
  isInTransition = false;
  if (callback) callback(view.get());
}

engine::Routine UIManager::PopRoutine(UILayer layer, DoneCallback callback) {
  isInTransition = true;
  auto& stack = Stack(layer);
  // back() needs a view on the stack; PopView_Internal has turned an empty layer away.
  engine::Ref<UIView> removed = stack.back();
  // Leaves the stack before its hide animation, so the view below is already on top and activated
  // while this one fades from use.
  stack.pop_back();
  if (!stack.empty()) stack.back()->OnActivated();
  removed->OnDeactivated();
  if (removed->isFullscreen) {
    // Mirrors the push: when D leaves, C, B and A show again, and whatever A covers stays hidden.
    // This comes before the hide animation, so they are already active behind it.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
      (*it)->SetActive(true);
      if ((*it)->isFullscreen) break;
    }
  }
  removed->PlayHideAnimation();
  while (removed && removed->IsInAnimation()) co_await engine::NextFrame();
  if (removed) {
    removed->OnUnloaded();
    // One view is parked for each path; a second instance with the same path is destroyed even if
    // reusable.
    if (removed->reusable && !parkedViews.count(removed->templatePath)) {
      removed->SetActive(false);
      parkedViews[removed->templatePath] = removed;
    } else {
      removed->Destroy();
    }
  }
  isInTransition = false;
  // Called even when the view was destroyed during its animation, since it has left the stack
  // either way.
  if (callback) callback();
}
