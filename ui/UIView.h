#pragma once
// The base component of every screen of the game. The view stack calls its hooks as the view is
// loaded, shown, covered, uncovered and closed; its show and hide clips report their ends through
// the OnEndPlaying... operations, which their last animation events must call.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UILayer.h"

namespace engine {
class Animator;
}

class UIView : public engine::Component {
  OSTRAK_OBJECT(UIView)

 public:
  // Covers everything beneath it on its layer, so the views beneath may be deactivated.
  bool isFullscreen = true;
  // Kept (inactive) when popped and shown again by the next push of its path, so that a view shown
  // after every level is built once; OnUnloaded must then leave it as it was built.
  bool reusable = false;
  // The template the view stack made it from.
  std::string templatePath;

  void Awake() override;

  bool IsActive() const;
  void SetActive(bool value);
  void SetLayer(UILayer value) { layer = value; }
  UILayer GetLayer() const { return layer; }
  void Destroy();

  virtual bool IsInAnimation() const { return isInMenuTransision; }
  virtual void PlayShowAnimation();
  virtual void OnStartPlayingAnimShow() {}
  virtual void OnEndPlayingAnimShow() { isInMenuTransision = false; }
  virtual void PlayHideAnimation();
  virtual void OnStartPlayingAnimHide() {}
  virtual void OnEndPlayingAnimHide() { isInMenuTransision = false; }
  virtual void OnLoaded() {}
  virtual void OnUnloaded() {}
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  // Pops the view's layer; close buttons are bound to it.
  virtual void OnClose();

 protected:
  bool isInMenuTransision = false;
  engine::Ref<engine::Animator> animator;
  UILayer layer = UILayer::BACKGROUND;
};
