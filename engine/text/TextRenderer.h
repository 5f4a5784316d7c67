#pragma once
// Text standing in the world (labels over characters, level signs): laid out in an area of
// `size` world units centred on the object, in the object's x-y plane facing -z. Sizes are in
// points, ten to a world unit (fontSize 10 makes letters one unit high). It draws with its shared
// material when set, else the font's material, else the plain text material.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextContent.h"

namespace engine {

class TextRenderer final : public Renderer, public TextContent {
  OSTRAK_OBJECT(TextRenderer)

 public:
  TextRenderer();
  ~TextRenderer() override;

  static constexpr float kPointsPerUnit = 10.f;

  Color color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size) { size_ = size; }

  Bounds bounds() const override;
  void CollectDraws(RenderContext& context) override;

 protected:
  const std::shared_ptr<Material>& DefaultMaterial() const override;

 private:
  Rect Area() const;

  Color color_;
  glm::vec2 size_{10, 2};
  std::vector<std::unique_ptr<Mesh>> pages_;
};

}  // namespace engine
