#pragma once
// The window, the graphics device, input, pointer events and tweens, plugged into the frame loop.
// StartGraphics opens the platform window and the OpenGL device, or the null device when headless
// (same logic, no pixels), and plays --input-script. Per frame: window events, input, pointer
// events and tweens when the frame begins; the render pipeline after the after-frame hooks; the
// --screenshot capture and the buffer swap at the end of the frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Expected.h"

namespace engine {

struct CommandLine;
class CanvasRaycaster;
class CanvasRendering;
class EventSystem;
class GraphicsDevice;
class InputSystem;
class RenderPipeline;
class TweenSystem;
class PlatformWindow;
class World;

class GraphicsRuntime final : public EngineSystem {
 public:
  ~GraphicsRuntime() override;
  GraphicsRuntime(const GraphicsRuntime&) = delete;
  GraphicsRuntime& operator=(const GraphicsRuntime&) = delete;

  // The running one, if any.
  static GraphicsRuntime* current();

  GraphicsDevice& device() const;
  RenderPipeline& pipeline() const { return *pipeline_; }
  InputSystem& input() const { return *input_; }
  EventSystem& events() const { return *events_; }
  TweenSystem& tweens() const { return *tweens_; }
  // None when headless.
  PlatformWindow* window() const { return window_.get(); }

  // Drawn over each finished frame in window mode, after the --screenshot capture and before the
  // buffers swap (the debug console's window).
  void AddOverlay(std::function<void()> draw) { overlays_.push_back(std::move(draw)); }

  // Off, frames still run and cameras that draw into textures still draw, but nothing reaches the
  // window: a test that looks at a few frames of a long run skips the cost of the others.
  void SetScreenDrawing(bool on) { screenDrawing_ = on; }

  // Writes the frame drawn last to a PNG; fails with the reason when nothing is drawn.
  Status SaveScreenshot(const std::filesystem::path& file) const;

  void BeginFrame() override;
  void Render() override;
  void EndFrame() override;

 private:
  friend Expected<std::unique_ptr<GraphicsRuntime>> StartGraphics(World& world, const CommandLine& options);
  explicit GraphicsRuntime(World& world);
  bool DrawsThisFrame() const;

  World& world_;
  std::unique_ptr<PlatformWindow> window_;
  std::unique_ptr<GraphicsDevice> ownDevice_;
  std::unique_ptr<CanvasRendering> canvases_;
  std::unique_ptr<CanvasRaycaster> raycaster_;
  std::unique_ptr<RenderPipeline> pipeline_;
  std::unique_ptr<InputSystem> input_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<TweenSystem> tweens_;
  std::vector<std::function<void()>> overlays_;
  std::filesystem::path screenshotFile_;
  uint64_t screenshotFrame_ = 0;
  bool screenDrawing_ = true;
};

// Opens the window (or the null device when headless), adds the runtime to the world's systems
// and returns it; none, with the reason, when the window cannot open or the input script is bad.
// The runtime must go before the world does.
Expected<std::unique_ptr<GraphicsRuntime>> StartGraphics(World& world, const CommandLine& options);

}  // namespace engine
