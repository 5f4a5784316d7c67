/*
 * Supplies a canvas text element's material and meshes. The layout comes from the shared text
 * content code, is fitted to the element's rectangle, and becomes one mesh per batch.
 */
#include "engine/ui/Text.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextContentFields.h"
#include "engine/text/TextGeometry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

OSTRAK_REGISTER(Text, "Text") {
  type.Base<Graphic>();
  ReflectTextContent(type);
}

// Text lets pointer rays through unless this is turned on afterwards.
Text::Text() { raycastTarget_ = false; }

const Material& Text::materialForRendering() const {
  if (material_) return *material_;
  const auto font = fontForLayout();
  if (font && font->material()) return *font->material();
  return *DefaultMaterialFor("Text");
}

glm::vec2 Text::preferredSize() const { return PreferredSize(rectTransform().rect().width); }

// Appends to out without clearing it, and adds nothing for an empty string. Each batch has its own
// page texture, so it needs its own mesh; the arrays are moved out of the batch, which is not used
// again.
void Text::PopulateMesh(std::vector<UIMesh>& out) const {
  if (text_.empty()) return;
  const TextLayoutResult& layout = Layout(rectTransform().rect());
  std::vector<TextBatch> batches;
  BuildTextGeometry(layout, appliedFontSize(), batches);
  for (TextBatch& batch : batches) {
    UIMesh mesh;
    mesh.texture = batch.page;
    mesh.color = color_;
    mesh.positions = std::move(batch.positions);
    mesh.uv = std::move(batch.uv);
    mesh.triangles = std::move(batch.triangles);
    out.push_back(std::move(mesh));
  }
}

}  // namespace engine
