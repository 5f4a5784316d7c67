#pragma once
// One run of the game's services per test: a fresh data folder, the shipped assets, a world with
// the web-request pump and the stand-ins' main-thread queue, and every process-wide service and
// stand-in back at its first-run state. Frames advance game time by 1/60 s each, as headless runs
// do, so waits of seconds cost no real time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "sdk/GameInfo.h"
#include "support/TempFolder.h"

namespace services_test {

// Runs the routines the tests hand it.
class RoutineHost : public engine::Component {
  OSTRAK_OBJECT(RoutineHost)
};

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The game ends (its quit notices run) and starts again on the same data folder, with the
  // process-wide services back at their first state, as a new process would have them.
  void Restart();

  // The application going to the background (true) and coming back (false).
  void Pause(bool paused) { world_->BroadcastApplicationPause(paused); }

  void RunFrames(int count);
  // Frames until done() holds; false when the real-time limit passes first. Only while a web
  // request is out does it pause between frames, to give the server time.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Starts the routine on the host and runs frames until it has ended.
  bool RunRoutine(engine::Routine routine, std::chrono::milliseconds limit = std::chrono::seconds(10));
  engine::RoutineHandle StartRoutine(engine::Routine routine);

  // The shipped GameInfo with its backend address replaced by baseAddress ("http://host:port/").
  std::shared_ptr<Ostrak::GameInfo> GameInfoFor(const std::string& baseAddress) const;

  // Lines of the log sink since the test began.
  std::vector<std::string> LogLines() const;
  bool Logged(const std::string& fragment) const;

  const std::filesystem::path& dataDir() const { return data_.path(); }

  testing_support::TempFolder data_;
  RoutineHost* host_ = nullptr;

 private:
  void StartRun();
  void EndRun();

  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::EngineSystem> coreSystems_;
  std::unique_ptr<engine::EngineSystem> platformQueue_;
  std::vector<engine::LogEntry> log_;
};

std::string Base64(const std::string& text);

}  // namespace services_test
