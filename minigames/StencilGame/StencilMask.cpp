/*
 * Slides the stencil card in and out and gives its material the current layer's mask and colour.
 * Awake finds the renderer and animator on the card's own object, and the later calls tolerate
 * either being absent. PlayIn and PlayOut raise a flag through Play; FinishPlaying, registered by
 * name, lowers it, so whoever polls IsPlayingAnimation knows when the slide is over.
 */
#include "minigames/StencilGame/StencilMask.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "sdk/Logger.h"

OSTRAK_REGISTER(StencilGame::StencilMask, "StencilGame.StencilMask") {
  type.Base<StencilGame::GameItem>();
  type.Method("FinishPlaying", &StencilGame::StencilMask::FinishPlaying);
}

namespace StencilGame {

void StencilMask::Awake() {
  maskRenderer = sceneObject().GetComponent<engine::Renderer>();
  animator = sceneObject().GetComponent<engine::Animator>();
  if (maskRenderer)
    maskMaterial = maskRenderer->material();
  else
    Ostrak::Logger::Error("The stencil card has no renderer", "[StencilGame]", &sceneObject());
}

// Clears the flag so that a slide cut short by a restart does not count as still running.
void StencilMask::BeginGame() {
  GameItem::BeginGame();
  isPlayingAnimation = false;
}

void StencilMask::BeginDraw(const engine::Color& color, const std::shared_ptr<engine::Texture2D>& mask) {
  if (!maskMaterial) return;
  maskMaterial->SetTexture("_MaskTex", mask);
  maskMaterial->SetColor("_PaintColor", color);
}

// Drops the material's reference to the layer's mask; the paint colour stays until the next
// BeginDraw.
void StencilMask::EndDraw() {
  if (maskMaterial) maskMaterial->SetTexture("_MaskTex", nullptr);
}

void StencilMask::PlayIn() { Play("In"); }

void StencilMask::PlayOut() { Play("Out"); }

void StencilMask::Play(const char* trigger) {
  // Without an animator no clip would ever report its end and the level would wait for ever: the
  // card then counts as arrived at once.
  if (!animator) {
    Ostrak::Logger::Error("The stencil card has no animator to slide it", "[StencilGame]", &sceneObject());
    return;
  }
  animator->SetTrigger(trigger);
  isPlayingAnimation = true;
}

void StencilMask::FinishPlaying() { isPlayingAnimation = false; }

}  // namespace StencilGame
