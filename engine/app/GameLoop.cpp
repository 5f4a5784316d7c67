#include "engine/app/GameLoop.h"

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/FrameLog.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/WebRequestSystem.h"

namespace engine {

bool GameLoop::LimitReached() const {
  const CommandLine& options = Application::commandLine();
  if (options.frames && Time::frameCount() >= *options.frames) return true;
  if (options.seconds && Time::unscaledTime() >= *options.seconds - 1e-6) return true;
  return false;
}

bool GameLoop::UsesFixedFrameTime(const CommandLine& options) {
  return options.headless || !options.inputScript.empty() || !options.recordFile.empty() || options.autoplay;
}

int GameLoop::Run() {
  using Clock = std::chrono::steady_clock;
  auto previous = Clock::now();
  while (!Application::quitRequested() && !LimitReached()) {
    if (Application::isHeadless()) {
      const auto frameStart = Clock::now();
      world_.RunFrame(kHeadlessFrameTime);
      LogFrame();
      // Racing ahead is fine for the game's own work, but not while it waits on a server: at
      // thousands of frames a second a reply of a few milliseconds would arrive seconds of game
      // time late, and game-time waits and timeouts would run out before it. So frames keep to
      // the clock while requests are in flight.
      if (WebRequestSystem::Instance().activeRemoteRequestCount() > 0)
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(kHeadlessFrameTime));
      continue;
    }
    // Level shots are taken of an autoplay whose frames mostly never reach the window: no one
    // watches it, so it races ahead as a headless run does.
    const int target = Application::commandLine().levelShotsDir.empty() ? Application::targetFrameRate() : 0;
    if (target > 0) {
      const auto frameEnd = previous + std::chrono::duration<double>(1.0 / target);
      std::this_thread::sleep_until(frameEnd);
    }
    const auto now = Clock::now();
    const double realFrameTime = std::chrono::duration<double>(now - previous).count();
    world_.RunFrame(UsesFixedFrameTime(Application::commandLine()) ? kHeadlessFrameTime : realFrameTime);
    LogFrame();
    previous = now;
  }
  FrameLog::Close();
  return Application::exitCode();
}

void GameLoop::LogFrame() const {
  if (FrameLog::enabled()) FrameLog::Write(Time::frameCount(), Time::unscaledTime(), world_.lastFrameTimings());
}

Status LoadProjectSettings(World& world) {
  const auto text = Assets::ReadText("ProjectSettings/Layers.json");
  if (!text) return Status::Fail("ProjectSettings/Layers.json: cannot be read under " + Assets::Root().string());
  const auto layers = ParseJson(*text);
  if (!layers) return Status::Fail("ProjectSettings/Layers.json: " + layers.error());
  if (const Status loaded = Layers::Load(*layers); !loaded)
    return Status::Fail("ProjectSettings/Layers.json: " + loaded.error());
  return world.sceneManager().LoadBuildSettings();
}

}  // namespace engine
