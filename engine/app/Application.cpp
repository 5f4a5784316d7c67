/*
 * Holds the run's settings in one shared state that the static accessors read and change.
 * Configure has to come first: it replaces that state, settles the data and assets folders, and
 * seeds the random generator. Quit only records a request and an exit code, which other code reads
 * through quitRequested and exitCode.
 */
#include "engine/app/Application.h"

#include <cstdlib>
#include <random>
#include <system_error>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

struct AppState {
  CommandLine commandLine;
  std::filesystem::path persistentDataPath;
  int targetFrameRate = 60;
  bool quitRequested = false;
  int exitCode = 0;
};

// The state is built on the first call, so it does not depend on the initialization order of
// globals in other sources.
AppState& SharedAppState() {
  static AppState state;
  return state;
}

// A variable that is set but empty counts as unset. With no XDG_DATA_HOME and HOME=/home/ann the
// folder lies under /home/ann/.local/share; with neither, under the system's temporary folder.
std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "ostrak-puzzles";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "ostrak-puzzles";
  return std::filesystem::temp_directory_path() / "ostrak-puzzles";
}

}  // namespace

Status Application::Configure(const CommandLine& commandLine, const std::filesystem::path& defaultAssetsRoot) {
  AppState& state = SharedAppState();
  // Starts from defaults, so a frame rate or quit request set before this call is lost.
  state = AppState{};
  state.commandLine = commandLine;
  state.persistentDataPath =
      commandLine.dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(commandLine.dataDir);
  // This overload reports failure through the error code instead of throwing; a folder that
  // already exists is no error.
  std::error_code error;
  std::filesystem::create_directories(state.persistentDataPath, error);
  if (error)
    return Status::Fail("cannot create the data folder " + state.persistentDataPath.string() + ": " + error.message());

  const std::filesystem::path assets =
      commandLine.assetsDir.empty() ? defaultAssetsRoot : std::filesystem::path(commandLine.assetsDir);
  // Checked before SetRoot, so a failed call leaves the assets root as it was.
  if (!std::filesystem::is_directory(assets))
    return Status::Fail("no assets folder at " + assets.string() + " (see --assets)");
  Assets::SetRoot(assets);

  // A given seed wins in either mode. A headless run without one is not seeded here, so the random
  // device never makes it differ from run to run.
  if (commandLine.seed)
    Random::Seed(*commandLine.seed);
  else if (!commandLine.headless)
    Random::Seed(std::random_device{}());
  return Status::Ok();
}

bool Application::isHeadless() { return SharedAppState().commandLine.headless; }
const CommandLine& Application::commandLine() { return SharedAppState().commandLine; }
const std::filesystem::path& Application::persistentDataPath() { return SharedAppState().persistentDataPath; }
std::filesystem::path Application::streamingAssetsPath() { return Assets::Root() / "StreamingAssets"; }
int Application::targetFrameRate() { return SharedAppState().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { SharedAppState().targetFrameRate = framesPerSecond; }
// A later call overwrites the exit code of an earlier one.
void Application::Quit(int exitCode) {
  SharedAppState().quitRequested = true;
  SharedAppState().exitCode = exitCode;
}
bool Application::quitRequested() { return SharedAppState().quitRequested; }
int Application::exitCode() { return SharedAppState().exitCode; }

}  // namespace engine
