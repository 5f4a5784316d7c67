/*
 * Configures the engine with fixed options and a fixed seed, starts a runtime on the member world,
 * then advances that world by 1/60 second a call. If configuring or starting fails, error_ holds
 * the message and runtime_ stays null, so callers check error() before they run frames.
 */
#include "bench/support/HeadlessEngine.h"

#include <filesystem>

#include "engine/app/Application.h"

namespace bench_support {

namespace {
constexpr double kFrameTime = 1.0 / 60.0;
}  // namespace

HeadlessEngine::HeadlessEngine(const std::string& name) {
  engine::CommandLine options;
  options.headless = true;
  options.seed = 1;
  options.dataDir = (std::filesystem::temp_directory_path() / ("ostrak-bench-" + name)).string();
  options.assetsDir = OSTRAK_ASSETS_DIR;
  if (const engine::Status configured = engine::Application::Configure(options, OSTRAK_ASSETS_DIR); !configured) {
    error_ = configured.error();
    return;
  }
  auto started = engine::StartEngineRuntime(world_, options);
  if (started)
    runtime_ = std::move(started).value();
  else
    error_ = started.error();
}

HeadlessEngine::~HeadlessEngine() {
  // Scene objects go before the systems they are registered with.
  while (!world_.scenes().empty()) world_.CloseScene(*world_.scenes().back());
  runtime_.reset();
}

void HeadlessEngine::Frame() { world_.RunFrame(kFrameTime); }

}  // namespace bench_support
