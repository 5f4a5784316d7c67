#pragma once
// The stencil card that slides over the canvas for each layer. Its "In" and "Out" clips end with
// the FinishPlaying event, which is how the game knows the card has arrived or gone.
#include <memory>

#include "engine/core/Color.h"
#include "minigames/StencilGame/GameItem.h"

namespace engine {
class Animator;
class Material;
class Renderer;
class Texture2D;
}  // namespace engine

namespace StencilGame {

class StencilMask final : public GameItem {
  OSTRAK_OBJECT(StencilMask)

 public:
  engine::Ref<engine::Renderer> maskRenderer;
  engine::Ref<engine::Animator> animator;
  engine::Material* maskMaterial = nullptr;
  bool isPlayingAnimation = false;

  void Awake() override;
  void BeginGame() override;

  void BeginDraw(const engine::Color& color, const std::shared_ptr<engine::Texture2D>& mask);
  void EndDraw();
  void PlayIn();
  void PlayOut();
  // Raised by the clips when the card has finished sliding.
  void FinishPlaying();
  bool IsPlayingAnimation() const { return isPlayingAnimation; }

 private:
  void Play(const char* trigger);
};

}  // namespace StencilGame
