#pragma once
// Base of the UI elements that draw: images, raw images and text. A graphic fills its
// RectTransform's rectangle, tinted by its colour (times its canvas groups' alpha and a button's
// transition tint), with its material or the UI default. raycastTarget decides whether pointer
// rays stop at it; graphics that only decorate leave it off so rays pass through.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

// One textured piece of a graphic, in the graphic's rectangle space.
struct UIMesh {
  const Texture* texture = nullptr;    // none: plain white
  const Material* material = nullptr;  // none: the graphic's material
  Color color;
  std::vector<glm::vec2> positions;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> triangles;  // clockwise
};

class Graphic : public Component {
  OSTRAK_OBJECT(Graphic)

 public:
  Color color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // A multiplier on the colour, set by button transitions (not scene data).
  Color tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }

  RectTransform& rectTransform() const;
  // The root canvas the graphic draws in, if any.
  Canvas* canvas() const;
  virtual const Material& materialForRendering() const;
  // The pieces to draw, in the rectangle's space.
  virtual void PopulateMesh(std::vector<UIMesh>& out) const = 0;
  // Whether a point of the rectangle's space takes the ray (inside the rectangle by default).
  virtual bool Raycast(glm::vec2 localPoint) const;
  // Sizes the element to its picture's own size where that makes sense.
  virtual void SetNativeSize() {}

  void Awake() override;

 protected:
  Color color_;
  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
  Color tint_;
};

}  // namespace engine
