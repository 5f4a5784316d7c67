#pragma once
// The stack of views: one stack per layer, views pushed by asset path ("UI/Views/ResultView") and
// instantiated under the layer's parent, popped and destroyed from the top (a reusable view is
// kept inactive instead and shown again by the next push of its path). Pushes and pops play
// the views' show and hide animations; only one runs at a time, and requests made meanwhile wait
// in a queue and run in the order they were made, one per frame. On each layer only the views
// from the topmost fullscreen one upwards stay active.
//
// Callbacks receive the view concerned; a caller may keep a view only until it is popped.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "sdk/SingletonPersistent.h"
#include "ui/UILayer.h"
#include "ui/UIView.h"

namespace engine {
class Camera;
class ParticleSystem;
class Template;
class Transform;
}  // namespace engine

class UIManager : public Ostrak::SingletonPersistent<UIManager> {
  OSTRAK_OBJECT(UIManager)

 public:
  using ViewCallback = std::function<void(UIView*)>;
  using DoneCallback = std::function<void()>;

  class MenuCommand {
   public:
    virtual ~MenuCommand() = default;
    virtual void Run(UIManager& manager) = 0;
  };
  class PushMenuCommand final : public MenuCommand {
   public:
    PushMenuCommand(std::string path, UILayer layer, ViewCallback callback)
        : path(std::move(path)), layer(layer), callback(std::move(callback)) {}
    void Run(UIManager& manager) override { manager.PushView_Internal(path, layer, callback); }
    std::string path;
    UILayer layer;
    ViewCallback callback;
  };
  class PopMenuCommand final : public MenuCommand {
   public:
    PopMenuCommand(UILayer layer, DoneCallback callback) : layer(layer), callback(std::move(callback)) {}
    void Run(UIManager& manager) override { manager.PopView_Internal(layer, callback); }
    UILayer layer;
    DoneCallback callback;
  };
  class GetTopMenuCommand final : public MenuCommand {
   public:
    GetTopMenuCommand(UILayer layer, ViewCallback callback) : layer(layer), callback(std::move(callback)) {}
    void Run(UIManager& manager) override { manager.GetTopView_Internal(layer, callback); }
    UILayer layer;
    ViewCallback callback;
  };

  // Set in the boot scene: the parent of each layer's views (index = layer), the camera that draws
  // the views and the confetti effect (may be absent).
  std::vector<engine::Ref<engine::Transform>> LayerTransforms;
  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::ParticleSystem> pConfetti;

  void PushView(const std::string& path, UILayer layer, ViewCallback callback = {});
  void PopView(UILayer layer, DoneCallback callback = {});
  // Pops the top of the view's layer, which is the view itself only when it is on top.
  void PopView(const UIView& view, DoneCallback callback = {});
  // Answers with the top view of the layer, or none when the layer is empty.
  void GetTopView(UILayer layer, ViewCallback callback);

  // The first view of type T on the layer, searching from the bottom; none when there is none.
  template <class T>
  T* GetActiveView(UILayer layer) const {
    for (const engine::Ref<UIView>& view : Stack(layer))
      if (T* typed = dynamic_cast<T*>(view.get())) return typed;
    return nullptr;
  }
  bool IsLayerEmpty(UILayer layer) const;
  // No transition runs and no request waits.
  bool IsReady() const { return !isInTransition && queueCommands.empty(); }
  bool IsInTransition() const { return isInTransition; }
  // Ends at the first check (this frame, then once per frame) at which the manager is ready.
  engine::Routine WaitForReady();
  void TriggerConfetti();

  void Update() override;

 private:
  std::shared_ptr<engine::Template> GetTemplate(const std::string& path);
  void PushView_Internal(const std::string& path, UILayer layer, const ViewCallback& callback);
  void PopView_Internal(UILayer layer, const DoneCallback& callback);
  void GetTopView_Internal(UILayer layer, const ViewCallback& callback);
  engine::Routine PushRoutine(std::shared_ptr<engine::Template> viewTemplate, std::string path, UILayer layer,
                              ViewCallback callback);
  engine::Routine PopRoutine(UILayer layer, DoneCallback callback);

  // The layer's stack without views destroyed behind the manager's back.
  // Throws std::out_of_range for a value that names no layer.
  std::vector<engine::Ref<UIView>>& Stack(UILayer layer) const;
  engine::Transform* LayerParent(UILayer layer) const;
  // The popped reusable view of that template, active again under the layer's parent; none when
  // no such view waits.
  engine::SceneObject* Unpark(const std::string& path, UILayer layer);

  std::map<std::string, std::shared_ptr<engine::Template>, std::less<>> templateCache;
  // Popped reusable views, by template path, waiting for their next push.
  std::map<std::string, engine::Ref<UIView>, std::less<>> parkedViews;
  // Pruned on access, hence mutable.
  mutable std::array<std::vector<engine::Ref<UIView>>, static_cast<size_t>(UILayer::COUNT)> viewStacks;
  std::deque<std::unique_ptr<MenuCommand>> queueCommands;
  bool isInTransition = false;
};
