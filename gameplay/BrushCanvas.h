#pragma once
// A canvas painted by stamping a brush: each stamp is drawn for one frame into the canvas camera's
// render texture (which the owner stops clearing while it paints, so stamps pile up), and beside
// the picture the canvas keeps an exact count of the painted pixels: the canvas as 8 x 8 pixel
// tiles (see TileBitmap.h), every stamp ORing the brush's matching 8 x 8 window into each tile it
// touches and recounting only that tile. Stencil painting and the path-drawing kinds share it; how
// a world point maps onto the canvas is theirs.
//
// Points on the canvas are in brush heights with (0, 0) at its centre. Stamps are snapped to whole
// pixels before they are drawn, so the drawn stamp covers exactly the pixels counted, and pixel
// (0, 0) is the lower left of the render texture (texture coordinate (0, 0)).
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Expected.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class SceneObject;
}  // namespace engine

class BrushCanvas {
 public:
  // Takes the brush from its scene object (mesh, material whose main texture is the brush picture,
  // layer) and the canvas from the camera drawing into its render texture. Until it succeeds,
  // stamps do nothing.
  engine::Status Prepare(const engine::SceneObject* brushObject, const engine::Ref<engine::Camera>& camera);
  bool Ready() const { return brushRow > 0 && canvasRow > 0; }

  // Sets the painted pixels of every tile (a stencil's closed pixels, say); stamps add to them.
  void ResetCoverage(const std::vector<uint64_t>& painted);
  // Stamps along the segment between two canvas points, at most maxSpacing brush heights apart;
  // a segment shorter than that (or a spacing of 0) gets one stamp at its end.
  void Stroke(const glm::vec2& from, const glm::vec2& to, float maxSpacing);
  // One stamp centred at a canvas point.
  void Stamp(const glm::vec2& point);
  // Counts a stamp whose centre falls on the corner at the lower left of canvas pixel (a, b).
  void StampCoverage(int a, int b);

  // What the brush and canvas are, read by the kinds and by their tests.
  engine::Ref<engine::Camera> canvasCamera;
  std::shared_ptr<engine::Material> brushMaterial;
  std::shared_ptr<engine::Mesh> brushMesh;
  int brushLayer = 0;
  float canvasSize = 0;  // canvas height in brush heights
  std::vector<uint64_t> brushMap;
  int brushRow = 0;
  int brushCol = 0;
  glm::vec2 brushTextureSize{0};  // the brush's share of the canvas, per axis
  int canvasRow = 0;
  int canvasCol = 0;
  int canvasGroupRow = 0;
  int canvasGroupCol = 0;
  std::vector<uint64_t> canvasMap;
  std::vector<int> canvasBitCountCache;
  int canvasBitCount = 0;
  int canvasBitTotal = 0;

 private:
  engine::Status PrepareBrush(const engine::SceneObject* brushObject);
  engine::Status PrepareCanvas();
  void QueueStamp(int a, int b) const;
};
