#pragma once
// One frame of drawing: every active camera in order collects the renderers of its layers, the
// frame's immediate draws and the canvases it draws, sorts them and hands them to the device;
// screen-space overlay canvases follow on top. A screen camera whose viewport a later camera
// clears whole is left out, as nothing it draws would show. The same work runs headless with the
// null device, so culling, sorting, canvas layout and render-texture use behave alike in both modes.
#include <cstdint>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

// Implemented by the UI: the canvases a camera draws and the overlay canvases.
class CanvasDrawSource {
 public:
  virtual ~CanvasDrawSource() = default;
  // Before any camera draws: lay every canvas out for the current screen.
  virtual void PrepareFrame() = 0;
  virtual void CollectCameraDraws(const Camera& camera, std::vector<DrawCommand>& commands) = 0;
  // Screen-space overlay canvases in drawing order, in screen pixels.
  virtual void CollectOverlayDraws(std::vector<DrawCommand>& commands) = 0;
};

struct CameraFrame {
  const Camera* camera;
  std::vector<DrawCommand> commands;  // as drawn, in order
};

struct FrameRecord {
  std::vector<CameraFrame> cameras;
  std::vector<DrawCommand> overlay;
  bool shadowMap = false;
};

class RenderPipeline {
 public:
  explicit RenderPipeline(GraphicsDevice& device) : device_(device) {}

  void SetCanvasSource(CanvasDrawSource* source) { canvases_ = source; }
  // With toScreen false only the cameras that draw into textures run: what they accumulate (a
  // painting canvas) is part of the game's state, the screen is not.
  void RenderFrame(bool toScreen = true);
  // What the last frame drew (tests and the debug console inspect it). The pointers inside are
  // only good until the scene changes.
  const FrameRecord& lastFrame() const { return last_; }

  // The order the device receives a camera's draws in.
  static void SortCommands(std::vector<DrawCommand>& commands, const glm::vec3& cameraPosition,
                           const glm::vec3& cameraForward, bool orthographic);

 private:
  LightingState Lighting(const std::vector<Renderer*>& renderers);
  void DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers, const LightingState& lighting);

  GraphicsDevice& device_;
  CanvasDrawSource* canvases_ = nullptr;
  std::vector<ImmediateDraw> immediate_;
  FrameRecord last_;
};

}  // namespace engine
