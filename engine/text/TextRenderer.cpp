/*
 * Draws text in the world as flat quads around the object's origin. The layout is made in points,
 * kPointsPerUnit to a world unit, and scaled down when the meshes are filled, with one mesh and
 * one draw command per atlas page. bounds and CollectDraws ask for the same area, so they share
 * the cached layout.
 */
#include "engine/text/TextRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextContentFields.h"
#include "engine/text/TextGeometry.h"

namespace engine {

OSTRAK_REGISTER(TextRenderer, "TextRenderer") {
  type.Base<Renderer>();
  ReflectTextContent(type);
  type.Field("color", &TextRenderer::color_);
  type.Field("size", &TextRenderer::size_);
}

// Changes two of the defaults inherited from TextContent: the text is centred on the object and
// runs on without wrapping.
TextRenderer::TextRenderer() {
  SetCastShadows(false);
  alignment_ = TextAlignment::MiddleCenter;
  wordWrap_ = false;
}

TextRenderer::~TextRenderer() = default;

const std::shared_ptr<Material>& TextRenderer::DefaultMaterial() const {
  const auto font = fontForLayout();
  // A material set on the font wins over the default one for text.
  if (font && font->material()) return font->material();
  return DefaultMaterialFor("Text");
}

Rect TextRenderer::Area() const {
  const glm::vec2 points = size_ * kPointsPerUnit;
  return {-points.x * 0.5f, -points.y * 0.5f, points.x, points.y};
}

Bounds TextRenderer::bounds() const {
  const Rect area = Area();
  const TextLayoutResult& layout = Layout(area);
  // Text may overflow its rectangle, so the larger of the two counts on each axis.
  const glm::vec2 half = glm::max(area.size(), layout.size) * (0.5f / kPointsPerUnit);
  return Bounds{glm::vec3(0), glm::vec3(half, 0)}.Transformed(transform().localToWorldMatrix());
}

void TextRenderer::CollectDraws(RenderContext& context) {
  if (text_.empty() || color_.a <= 0) return;
  const TextLayoutResult& layout = Layout(Area());
  std::vector<TextBatch> batches;
  // appliedFontSize must be read after Layout, which sets it; with shrink-to-fit, fontSize_ would
  // scale the quads too large for their positions.
  BuildTextGeometry(layout, appliedFontSize(), batches);
  while (pages_.size() < batches.size()) pages_.push_back(std::make_unique<Mesh>());
  const glm::mat4 model = transform().localToWorldMatrix();
  for (size_t i = 0; i < batches.size(); ++i) {
    const TextBatch& batch = batches[i];
    // Meshes are kept and refilled on later calls. The list holds pointers, so a mesh handed to a
    // command keeps its address when the list grows.
    Mesh& mesh = *pages_[i];
    std::vector<glm::vec3> positions;
    positions.reserve(batch.positions.size());
    for (const glm::vec2& p : batch.positions) positions.emplace_back(p / kPointsPerUnit, 0.f);
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals(std::vector<glm::vec3>(batch.positions.size(), glm::vec3(0, 0, -1)));
    mesh.SetUVs(batch.uv);
    mesh.SetColors(std::vector<Color>(batch.positions.size(), color_));
    mesh.SetSubMeshCount(1);
    mesh.SetTriangles(batch.triangles);
    DrawCommand command = MakeCommand(&mesh, 0, 0, model);
    // Each batch needs its own page here, as its texture coordinates refer to that page alone.
    command.mainTexture = batch.page;
    context.commands.push_back(command);
  }
}

}  // namespace engine
