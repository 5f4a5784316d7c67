#pragma once
// A sprite's shape cut into the stencil: sprite renderers whose sorting order lies in the mask's
// range and that are visible inside (or outside) masks show only inside (or outside) it. The
// shape is where the picture's alpha is above alphaCutoff; nothing of the mask itself is seen.
// Rotating or moving the mask moves the cut (progress rings turn half-disc masks).
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/StencilState.h"

namespace engine {

class Sprite;

class SpriteMask final : public Renderer {
  OSTRAK_OBJECT(SpriteMask)

 public:
  SpriteMask() { SetCastShadows(false); }

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  float alphaCutoff() const { return alphaCutoff_; }
  void SetAlphaCutoff(float cutoff);
  SpriteMaskRange range() const { return {backSortingOrder_, frontSortingOrder_}; }
  void SetRange(SpriteMaskRange range);

  Bounds bounds() const override;
  void CollectDraws(RenderContext& context) override;

 protected:
  const std::shared_ptr<Material>& DefaultMaterial() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  float alphaCutoff_ = 0.2f;
  int backSortingOrder_ = SpriteMaskRange{}.back;
  int frontSortingOrder_ = SpriteMaskRange{}.front;
  Mesh quad_;
};

}  // namespace engine
