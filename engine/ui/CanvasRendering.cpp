/*
 * Turns each canvas into draw commands, sent either with its camera or in the overlay pass.
 * BuildCanvas walks the graphics in drawing order and feeds their pieces to a BatchList, while a
 * UIMaskStack supplies the stencil state and the extra shapes that open and close masks. The
 * finished batches are then moved into meshes the canvas owns. PrepareFrame has to run before the
 * collecting calls, since they read transforms without laying anything out themselves.
 */
#include "engine/ui/CanvasRendering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorBlend.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIMaskStack.h"

namespace engine {
namespace {

// Vertices are stored already transformed by their element's matrix, which is what lets elements
// with different transforms share one mesh.
struct Batch {
  const Material* material;
  const Texture* texture;
  int renderQueue;
  bool clipped;
  Rect clip;
  StencilState stencil;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec2> uv;
  std::vector<Color> colors;
  std::vector<uint32_t> triangles;
};

// Rounds outwards so that partly covered pixels stay visible: x from 10.4 to 20.2 becomes start 10
// and width 11. Negative sizes become 0.
glm::ivec4 PixelRect(const Rect& r) {
  const int x0 = static_cast<int>(std::floor(r.xMin())), y0 = static_cast<int>(std::floor(r.yMin()));
  const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Pieces merge into the last batch while everything that sets drawing state stays the same.
class BatchList {
 public:
  void Add(const UIMesh& piece, const glm::mat4& toWorld, const Color& color, const Material* material, int renderQueue,
           bool clipped, const Rect& clip, const StencilState& stencil) {
    // Pieces without a texture use the white one, so their vertex colour shows unchanged and they
    // can merge with each other.
    const Texture* texture = piece.texture ? piece.texture : BuiltinTextures::White().get();
    // Only the last batch is compared. Looking further back would save draws but could put a piece
    // beneath something it should cover, so materials A, B, A give three batches.
    if (batches.empty() || batches.back().material != material || batches.back().texture != texture ||
        batches.back().renderQueue != renderQueue || batches.back().clipped != clipped ||
        (clipped && !(batches.back().clip == clip)) || !(batches.back().stencil == stencil))
      batches.push_back({material, texture, renderQueue, clipped, clip, stencil, {}, {}, {}, {}});
    Batch& batch = batches.back();
    // Indices count from the piece's own first vertex, so they are shifted by what the batch
    // already holds: after 4 vertices, 0, 1, 2 become 4, 5, 6.
    const uint32_t first = static_cast<uint32_t>(batch.positions.size());
    for (size_t i = 0; i < piece.positions.size(); ++i) {
      batch.positions.emplace_back(toWorld * glm::vec4(piece.positions[i], 0, 1));
      batch.uv.push_back(i < piece.uv.size() ? piece.uv[i] : glm::vec2(0));
      batch.colors.push_back(color);
    }
    for (uint32_t index : piece.triangles) batch.triangles.push_back(first + index);
  }

  // Mask shapes go in the queue of the graphics they mask, so sorting keeps them in drawing order.
  void AddShapes(const std::vector<UIMaskStack::ShapeDraw>& shapes, int renderQueue, bool clipped, const Rect& clip) {
    for (const UIMaskStack::ShapeDraw& shape : shapes)
      if (!shape.piece->triangles.empty())
        Add(*shape.piece, shape.toWorld, Color::White(), &UIMaskStack::ShapeMaterial(), renderQueue, clipped, clip,
            shape.stencil);
  }

  std::vector<Batch> batches;
};

}  // namespace

void CanvasRendering::PrepareFrame() { CanvasLayout::UpdateAll(); }

void CanvasRendering::BuildCanvas(Canvas& canvas, std::vector<DrawCommand>& commands) {
  BatchList list;
  UIMaskStack masks;
  int lastQueue = Shader::kTransparentQueue;
  for (Graphic* graphic : canvas.CollectGraphics()) {
    const SceneObject& object = graphic->sceneObject();
    const int queue = graphic->materialForRendering().renderQueue();
    // Masks this graphic is not beneath are closed before it draws. Their closing shapes use the
    // previous graphic's queue, because in the new one they could be sorted away from the content
    // they end.
    list.AddShapes(masks.CloseNotAbove(object.transform()), lastQueue, false, {});
    lastQueue = queue;
    Rect clip;
    const bool clipped = RectMask::ClipFor(object, canvas, clip);
    // Nothing of the graphic could show, so it is skipped before its mask, if it has one, is
    // opened.
    if (clipped && (clip.width <= 0 || clip.height <= 0)) continue;
    std::vector<UIMesh> pieces;
    graphic->PopulateMesh(pieces);
    const glm::mat4 toWorld = graphic->transform().localToWorldMatrix();
    const Mask* mask = object.GetComponent<Mask>();
    const bool masking = mask && mask->isActiveAndEnabled();
    // Taken before Open, which can change what Inside returns; a graphic that opens no mask draws
    // with this state.
    const StencilState outside = masks.Inside();
    std::vector<UIMaskStack::ShapeDraw> opened;
    // The mask's own picture shows inside its shape, as its children do.
    const bool opens = masking && masks.Open(object.transform(), pieces, toWorld, opened);
    list.AddShapes(opened, queue, clipped, clip);
    // Comes after the shapes are added, so a mask with a hidden picture still masks its children.
    // The same holds for the alpha test below.
    if (masking && !mask->showMaskGraphic()) continue;
    const StencilState stencil = opens ? masks.Inside() : outside;
    const Color tint = graphic->tint().WithAlpha(graphic->tint().a * CanvasGroup::AlphaFor(object));
    if (tint.a <= 0.f) continue;
    for (const UIMesh& piece : pieces) {
      const Color color = MultiplyColor(piece.color, tint);
      if (color.a <= 0.f || piece.triangles.empty()) continue;
      const Material* material = piece.material ? piece.material : &graphic->materialForRendering();
      list.Add(piece, toWorld, color, material, queue, clipped, clip, stencil);
    }
  }
  // Closes the masks still open after the last graphic, as no later one will trigger it.
  list.AddShapes(masks.CloseAll(), lastQueue, false, {});

  std::vector<Batch>& batches = list.batches;
  // none
  auto& meshes = canvas.batchMeshes();
  while (meshes.size() < batches.size()) meshes.push_back(std::make_unique<Mesh>());
  // All batches share one sort point, so distance can't reorder them among themselves.
  const glm::vec3 sortPoint = canvas.transform().position();
  for (size_t i = 0; i < batches.size(); ++i) {
    Batch& batch = batches[i];
    Mesh& mesh = *meshes[i];
    // Read before the positions are moved out of the batch; the normals need it afterwards.
    const size_t count = batch.positions.size();
    mesh.SetVertices(std::move(batch.positions));
    mesh.SetNormals(std::vector<glm::vec3>(count, glm::vec3(0, 0, -1)));
    mesh.SetUVs(std::move(batch.uv));
    mesh.SetColors(std::move(batch.colors));
    mesh.SetSubMeshCount(1);
    mesh.SetTriangles(std::move(batch.triangles));
    DrawCommand command;
    // The command points into a mesh the canvas owns and refills on its next build, so it must be
    // used before then. Meshes left over from a build with more batches stay allocated but get no
    // command.
    command.mesh = &mesh;
    command.material = batch.material;
    command.mainTexture = batch.texture;
    command.sortPoint = sortPoint;
    command.renderQueue = batch.renderQueue;
    command.sortingOrder = canvas.sortingOrder();
    command.castShadows = false;
    command.receiveShadows = false;
    command.hasClip = batch.clipped;
    if (batch.clipped) command.clip = PixelRect(batch.clip);
    command.stencil = batch.stencil;
    commands.push_back(command);
  }
}

void CanvasRendering::CollectCameraDraws(const Camera& camera, std::vector<DrawCommand>& commands) {
  for (Canvas* canvas : Canvas::RootCanvases()) {
    const CanvasRenderMode mode = canvas->renderMode();
    if (mode == CanvasRenderMode::ScreenSpaceOverlay) continue;
    // A camera canvas whose camera is missing is skipped here for every camera and picked up by
    // CollectOverlayDraws instead.
    if (mode == CanvasRenderMode::ScreenSpaceCamera && canvas->eventCamera() != &camera) continue;
    if (mode == CanvasRenderMode::WorldSpace && !camera.cullingMask().Contains(canvas->sceneObject().layer())) continue;
    BuildCanvas(*canvas, commands);
  }
}

void CanvasRendering::CollectOverlayDraws(std::vector<DrawCommand>& commands) {
  std::vector<Canvas*> overlays;
  // The mode test matters because a world canvas can also have no event camera, when there is no
  // main camera to fall back on.
  for (Canvas* canvas : Canvas::RootCanvases())
    if (!canvas->eventCamera() && canvas->renderMode() != CanvasRenderMode::WorldSpace) overlays.push_back(canvas);
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  for (Canvas* canvas : overlays) BuildCanvas(*canvas, commands);
}

}  // namespace engine
