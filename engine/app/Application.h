#pragma once
// Facts about the running game that any layer may ask: the mode, the folders, the frame-rate
// target, and the request to quit.
#include <filesystem>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/core/Expected.h"

namespace engine {

class Application {
 public:
  // Sets the mode, folders and seed from the command line; creates the persistent data folder.
  // Fails with the reason when a folder cannot be used.
  static Status Configure(const CommandLine& commandLine, const std::filesystem::path& defaultAssetsRoot);

  static bool isHeadless();
  static const CommandLine& commandLine();
  static const std::filesystem::path& persistentDataPath();
  // The packaged read-only folder: StreamingAssets under the assets root.
  static std::filesystem::path streamingAssetsPath();
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static void Quit(int exitCode = 0);
  static bool quitRequested();
  static int exitCode();
};

}  // namespace engine
