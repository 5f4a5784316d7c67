#pragma once
// A UI picture: a sprite (or plain colour without one) stretched over the rectangle, sliced into
// nine parts by the sprite's border (panels and buttons with round corners keep their corners),
// tiled (the border kept, the middle repeated at the picture's own size), or partly filled for
// progress bars and round timers (horizontal, vertical, radial 90, 180 or 360 degrees).
#include <memory>

#include "engine/render/FillGeometry.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

class Image final : public Graphic {
  OSTRAK_OBJECT(Image)

 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }

  // Sizes the rectangle to the sprite's pixels (at the canvas's reference pixels per unit).
  void SetNativeSize() override;
  void PopulateMesh(std::vector<UIMesh>& out) const override;

 private:
  Rect DrawRect() const;
  // Canvas units per sprite pixel.
  float UnitsPerPixel() const;

  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float pixelsPerUnitMultiplier_ = 1.f;
};

}  // namespace engine
