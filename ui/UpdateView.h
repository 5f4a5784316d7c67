#pragma once
// The offer of a newer build ("UI/Views/UpdateView", foreground layer, fullscreen), pushed by the
// level host when the store has one; it also carries a cross-promotion button.
#include <memory>

#include "engine/core/Object.h"
#include "ui/UIView.h"

namespace Ostrak {
class CrossPromoButton;
class GameInfo;
}  // namespace Ostrak

class UpdateView : public UIView {
  OSTRAK_OBJECT(UpdateView)

 public:
  // --- set on the template ---
  std::shared_ptr<Ostrak::GameInfo> gameInfo;
  engine::Ref<Ostrak::CrossPromoButton> crossPromoButton;

  void OnLoaded() override;
  // Opens this game's store page.
  void OnUpdateButtonPressed();
};
