#pragma once
// Draws a sprite on a quad in the object's x-y plane (facing -z), sized by the sprite's pixels per
// unit around its pivot, tinted by colour. A fill (radial or along an edge) draws only part of the
// picture, for progress rings and bars.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

enum class SpriteFill { None = -1, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class SpriteRenderer final : public Renderer {
  OSTRAK_OBJECT(SpriteRenderer)

 public:
  SpriteRenderer() { SetCastShadows(false); }

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  SpriteFill fillMethod() const { return fillMethod_; }
  void SetFillMethod(SpriteFill method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  Bounds bounds() const override;
  void CollectDraws(RenderContext& context) override;

 protected:
  const std::shared_ptr<Material>& DefaultMaterial() const override;

 private:
  Rect LocalRect() const;

  std::shared_ptr<Sprite> sprite_;
  Color color_;
  bool flipX_ = false, flipY_ = false;
  SpriteFill fillMethod_ = SpriteFill::None;
  float fillAmount_ = 1.f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  Mesh quad_;
};

}  // namespace engine
