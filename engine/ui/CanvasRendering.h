#pragma once
// Turns canvases into draws for the render pipeline: each graphic's pieces, transformed to world
// (screen pixels for overlay canvases), tinted and faded by groups, clipped by masks, merged into
// batches while material, texture and clipping stay the same.
#include <vector>

#include "engine/render/RenderPipeline.h"

namespace engine {

class Canvas;

class CanvasRendering final : public CanvasDrawSource {
 public:
  void PrepareFrame() override;
  void CollectCameraDraws(const Camera& camera, std::vector<DrawCommand>& commands) override;
  void CollectOverlayDraws(std::vector<DrawCommand>& commands) override;

  // The draws of one canvas, in order.
  static void BuildCanvas(Canvas& canvas, std::vector<DrawCommand>& commands);
};

}  // namespace engine
