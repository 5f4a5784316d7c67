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

AppState& State() {
  static AppState state;
  return state;
}

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "ostrak-puzzles";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "ostrak-puzzles";
  return std::filesystem::temp_directory_path() / "ostrak-puzzles";
}

}  // namespace

std::string Application::Configure(const CommandLine& commandLine, const std::filesystem::path& defaultAssetsRoot) {
  AppState& state = State();
  state = AppState{};
  state.commandLine = commandLine;
  state.persistentDataPath =
      commandLine.dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(commandLine.dataDir);
  std::error_code error;
  std::filesystem::create_directories(state.persistentDataPath, error);
  if (error) return "cannot create the data folder " + state.persistentDataPath.string() + ": " + error.message();

  const std::filesystem::path assets =
      commandLine.assetsDir.empty() ? defaultAssetsRoot : std::filesystem::path(commandLine.assetsDir);
  if (!std::filesystem::is_directory(assets)) return "no assets folder at " + assets.string() + " (see --assets)";
  Assets::SetRoot(assets);

  if (commandLine.seed)
    Random::Seed(*commandLine.seed);
  else if (!commandLine.headless)
    Random::Seed(std::random_device{}());
  return {};
}

bool Application::isHeadless() { return State().commandLine.headless; }
const CommandLine& Application::commandLine() { return State().commandLine; }
const std::filesystem::path& Application::persistentDataPath() { return State().persistentDataPath; }
std::filesystem::path Application::streamingAssetsPath() { return Assets::Root() / "StreamingAssets"; }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
void Application::Quit(int exitCode) {
  State().quitRequested = true;
  State().exitCode = exitCode;
}
bool Application::quitRequested() { return State().quitRequested; }
int Application::exitCode() { return State().exitCode; }

}  // namespace engine
