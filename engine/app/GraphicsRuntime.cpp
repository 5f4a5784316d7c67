/*
 * Builds the window, device, renderer, input, pointer events and tweens, and runs them as one
 * system of the world. StartGraphics wires the parts together and adds the runtime to the world
 * last; from then on BeginFrame, Render and EndFrame do the work of a frame. The current device,
 * the asset preparer and the running pointer outlive a single call, so the destructor takes them
 * back.
 */
#include "engine/app/GraphicsRuntime.h"

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/SessionLevels.h"
#include "engine/app/SessionRecorder.h"
#include "engine/backends/Backends.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/ScriptPointPlacement.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasRendering.h"

namespace engine {
namespace {
GraphicsRuntime* running = nullptr;
}

GraphicsRuntime::GraphicsRuntime(World& world) : world_(world) {}

// Also runs when StartGraphics fails partway, before the runtime became the running one, so
// window_ and other members may still be null here.
GraphicsRuntime::~GraphicsRuntime() {
  world_.RemoveSystem(this);
  // Only window mode installs a preparer. It uses the current device, so it is removed before that
  // device is.
  if (window_) world_.sceneManager().SetAssetPreparer(nullptr);
  if (running == this) running = nullptr;
  GraphicsDevice::SetCurrent(nullptr);
  // The overlays and the device go while their window's context still exists.
  overlays_.clear();
  // The pipeline was constructed with the device, so it goes first.
  pipeline_.reset();
  ownDevice_.reset();
  window_.reset();
}

GraphicsRuntime* GraphicsRuntime::current() { return running; }

GraphicsDevice& GraphicsRuntime::device() const { return GraphicsDevice::Current(); }

Expected<std::unique_ptr<GraphicsRuntime>> StartGraphics(World& world, const CommandLine& options) {
  using Started = Expected<std::unique_ptr<GraphicsRuntime>>;
  // The constructor is private and open to this friend only, so make_unique could not call it.
  std::unique_ptr<GraphicsRuntime> runtime(new GraphicsRuntime(world));
  if (options.headless) {
    Screen::Configure(Screen::kReferenceWidth, Screen::kReferenceHeight);
    GraphicsDevice::SetCurrent(nullptr);
    if (!options.screenshotFile.empty())
      LogSink::Write(LogSeverity::Warning, "--screenshot needs a window; headless runs draw nothing");
  } else {
    auto window = OpenPlatformWindow("Ostrak Puzzles");
    if (!window) return Started::Fail(window.error());
    runtime->window_ = std::move(window).value();
    runtime->window_->SetQuitHandler([] { Application::Quit(0); });
    // Needs the window opened above, since the device lives in that window's context.
    runtime->ownDevice_ = std::make_unique<gl::GlDevice>();
    // Must be set before the pipeline is built below, which takes whatever device is current at
    // that moment.
    GraphicsDevice::SetCurrent(runtime->ownDevice_.get());
    LogSink::Write(LogSeverity::Info, "drawing with " + gl::GlDevice::Description());
    // A loading level's pictures, meshes and material programs go to the device a few a frame
    // while the previous level shows.
    world.sceneManager().SetAssetPreparer([](Asset& asset) { GraphicsDevice::Current().PrepareAsset(asset); });
    runtime->screenshotFile_ = options.screenshotFile;
    // The default of frame 0 matters only when a screenshot file was named.
    runtime->screenshotFrame_ = options.screenshotFrame.value_or(0);
  }
  runtime->canvases_ = std::make_unique<CanvasRendering>();
  runtime->raycaster_ = std::make_unique<CanvasRaycaster>();
  runtime->pipeline_ = std::make_unique<RenderPipeline>(GraphicsDevice::Current());
  runtime->pipeline_->SetCanvasSource(runtime->canvases_.get());
  runtime->input_ = std::make_unique<InputSystem>();
  runtime->input_->SetPointResolver(PlaceThroughMainCamera);
  runtime->events_ = std::make_unique<EventSystem>();
  runtime->events_->SetUIRaycaster(runtime->raycaster_.get());
  runtime->tweens_ = std::make_unique<TweenSystem>();
  // Clears markers left by an earlier runtime in the same process, so a run without a script has
  // nothing to check.
  SessionLevels::ExpectRecorded({});
  if (!options.inputScript.empty()) {
    auto script = InputScript::Load(options.inputScript);
    if (!script) return Started::Fail(script.error());
    SessionLevels::ExpectRecorded(script->levels());
    runtime->input_->PlayScript(std::move(script).value(), 0);
  }
  // Every failure has returned by now, so neither running nor the world's systems ever refer to a
  // runtime that was given up halfway.
  running = runtime.get();
  world.AddSystem(runtime.get());
  return Started::Ok(std::move(runtime));
}

// The order matters: touches are recorded once the input system has settled them and before
// pointer events act on them, so a level begun by a pointer handler lands in the recording after
// the touches of its frame.
void GraphicsRuntime::BeginFrame() {
  if (window_) window_->PumpEvents();
  input_->BeginFrame();
  SessionRecorder::RecordTouches(Time::frameCount(), Input::touches());
  SessionLevels::CheckFrame(Time::frameCount());
  events_->Process();
  tweens_->Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

// The --screenshot frame is drawn even while screen drawing is off, or it would capture a stale one.
bool GraphicsRuntime::DrawsThisFrame() const {
  // With screen drawing off and a screenshot set for frame 120, frame 120 alone is drawn and
  // presented.
  return screenDrawing_ || (!screenshotFile_.empty() && Time::frameCount() == screenshotFrame_);
}

void GraphicsRuntime::Render() { pipeline_->RenderFrame(DrawsThisFrame()); }

Status GraphicsRuntime::SaveScreenshot(const std::filesystem::path& file) const {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  if (!GraphicsDevice::Current().ReadScreen(width, height, pixels)) return Status::Fail("nothing is drawn to capture");
  return ImageCodec::WritePng(file, width, height, pixels);
}

void GraphicsRuntime::EndFrame() {
  // The frame must match exactly, so a run that stops before it writes no picture.
  if (!screenshotFile_.empty() && Time::frameCount() == screenshotFrame_) {
    if (const Status saved = SaveScreenshot(screenshotFile_))
      LogSink::Write(LogSeverity::Info, "screenshot written to " + screenshotFile_.string());
    else
      LogSink::Write(LogSeverity::Error, "screenshot " + screenshotFile_.string() + ": " + saved.error());
  }
  // Headless runs have no window to present, and a frame skipped by DrawsThisFrame has nothing new
  // to swap in.
  if (!window_ || !DrawsThisFrame()) return;
  for (const auto& draw : overlays_) draw();
  window_->Present();
}

}  // namespace engine
