#pragma once
// Draws a sprite on a quad in the object's x-y plane (facing -z) around its pivot, tinted by
// colour. Simple draws the picture at its pixels-per-unit size, where a fill (radial or along an
// edge) may draw only part of it, for progress rings and bars; sliced and tiled draw it over
// `size` (world units): sliced keeps the nine-slice border and stretches the middle, tiled keeps
// the border and repeats the middle at its own size (floors, walls, boards of any length). Sprite
// masks show or hide it by its mask interaction.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/StencilState.h"

namespace engine {

class Sprite;

enum class SpriteFill { None = -1, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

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
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  // The drawn size of sliced and tiled sprites, in world units.
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size) { size_ = glm::max(size, glm::vec2(0)); }
  SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }
  SpriteFill fillMethod() const { return fillMethod_; }
  void SetFillMethod(SpriteFill method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  // The drawn rectangle in the object's plane.
  Rect LocalRect() const;
  // What it draws, in the object's plane (empty when nothing shows).
  FilledShape BuildShape() const;

  Bounds bounds() const override;
  void CollectDraws(RenderContext& context) override;

 protected:
  const std::shared_ptr<Material>& DefaultMaterial() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_;
  bool flipX_ = false, flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  glm::vec2 size_{1, 1};
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
  SpriteFill fillMethod_ = SpriteFill::None;
  float fillAmount_ = 1.f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  Mesh quad_;
};

// The sprite's rectangle around its pivot at the given size, in world units.
Rect PivotRect(const Sprite& sprite, glm::vec2 size);
// Puts a shape on a mesh facing -z in one colour.
void SetPlanarMesh(Mesh& mesh, const FilledShape& shape, const Color& color);

}  // namespace engine
