#pragma once
// The boot scene's controller. Behind the splash it starts the services in a fixed order —
// tracking, device identity, language, the default promotion, the player's backend identity, the
// new-version check, the configuration (online, else cached, else packaged) — then, no sooner than
// three seconds after it began, the level host, the music and the advertisements. Afterwards it
// only reacts to pause and focus: a return with the connection back repeats the identity, version
// and configuration checks. A persistent singleton of the boot scene.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/SingletonPersistent.h"

namespace Ostrak {
class GameInfo;
struct GameConfig;
}  // namespace Ostrak

class Boot : public Ostrak::SingletonPersistent<Boot> {
  OSTRAK_OBJECT(Boot)

 public:
  static constexpr const char* TAG = "[Boot]";
  static constexpr int BOOT_FRAME_RATE = 45;
  // The splash stays at least this long.
  static constexpr double MIN_SPLASH_SECONDS = 3.0;
  static constexpr const char* SPLASH_VIEW = "UI/Views/Splash";
  static constexpr const char* GAME_VIEW = "UI/Views/GameView";
  static constexpr const char* PLAY_APART_VIEW = "UI/Views/PlayApartView";
  static constexpr const char* MISSING_GAME_INFO = "Please add your GameInfo object to run the game";

  // --- set in the scene ---
  std::shared_ptr<Ostrak::GameInfo> gameInfo;
  // Never asks the backend for a configuration: the cached or packaged one is always used.
  bool ForceTestOfflineData = false;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void OnOstrakUIDCallback(const std::string& ostrakUID);
  void OnGameConfigResponse(const Ostrak::GameConfig& config);
  void OnInternetConnectionResponse(bool isConnected);

  bool IsInternetConnected() const { return isInternetConnected; }
  // The boot has got as far as the level host: the splash is gone and the first level may begin.
  bool IsBootLoaded() const { return isBootLoaded; }
  // Every step has run, the advertisements and the first-run notice included.
  bool IsBootFinished() const { return isBootFinished; }

 private:
  engine::Routine LoadingRoutine();
  // The cached configuration, or the packaged one on the first run of a new build.
  engine::Routine LoadOfflineConfig();
  engine::Routine StartAdvertisements();
  double SecondsSinceStart() const;

  bool isInternetConnected = false;
  bool isBootLoaded = false;
  bool isBootFinished = false;
  // Awake found no GameInfo: nothing else runs.
  bool isBroken = false;
  double startTime = 0;
};
