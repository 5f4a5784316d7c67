#pragma once
// Text on a canvas, laid out in the element's rectangle (sizes in canvas units). It draws with
// its material when set (regular or outline, usually the font's shared one), else the font's
// material, else the plain text material; outlines are a material matter ("_OutlineWidth").
#include "engine/text/TextContent.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic, public TextContent {
  OSTRAK_OBJECT(Text)

 public:
  Text();

  const Material& materialForRendering() const override;
  void PopulateMesh(std::vector<UIMesh>& out) const override;
  // The text's size in canvas units when wrapped at the rectangle's width.
  glm::vec2 preferredSize() const;
};

}  // namespace engine
