#pragma once
// A UI element showing any texture (a downloaded picture, a render texture) over its rectangle,
// through uvRect, with its own material when set (sprite-sheet frames through "_Texture_ST").
#include <memory>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class RawImage final : public Graphic {
  OSTRAK_OBJECT(RawImage)

 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  Rect uvRect() const { return uvRect_; }
  void SetUVRect(const Rect& rect) { uvRect_ = rect; }

  // Sizes the rectangle to the texture's pixels.
  void SetNativeSize() override;
  void PopulateMesh(std::vector<UIMesh>& out) const override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
