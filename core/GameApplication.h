#pragma once
// The keeper of the level sequence for the whole run. It turns the configured level list into the
// order in which this player meets the levels still unplayed (spreading the kinds apart), keeps
// the played levels in "game.bin", answers the level host with the current level's name, number
// and index, and advances after every finished or skipped level, asking for a store rating and
// for push registration once the player has come far enough. It also holds the current game and
// the debug state that the testers' console commands change.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/LevelHash.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "sdk/SingletonPersistentAutoCreate.h"

class BasicEvent;
namespace BaseGame {
class BaseGame;
}
namespace engine {
class DebugConsole;
}

class GameApplication : public Ostrak::SingletonPersistentAutoCreate<GameApplication> {
  OSTRAK_OBJECT(GameApplication)

 public:
  using LevelHash = ::LevelHash;

  static constexpr int DATA_VERSION = 1;
  static inline const std::string SAVED_FILE_NAME = "game.bin";
  // Preference key: the rating view has been offered on this installation.
  static constexpr const char* HAS_SHOW_RATE = "hasShowRate";
  // The level the host shows when the build lacks the one asked for.
  static constexpr const char* FALLBACK_LEVEL = "PinPull_1";
  static constexpr const char* RATE_VIEW = "UI/Views/RateView";

  // --- set in the scene, or by the configuration ---
  std::shared_ptr<BasicEvent> InitPushMessagingEvent;
  int PushNotificationMinLevel = 15;
  int RatingMinLevel = 5;

  GameApplication();
  ~GameApplication() override;

  void Awake() override;

  // --- save file ---
  void LoadData();
  void SaveData();

  // --- level sequence ---
  void GenerateLevelList(std::vector<std::string> levels);
  // Completes in the first frame in which a level list is set.
  engine::Routine WaitForData();
  void BeginLevel() {
    levelIndexPos = 0;
    hasBegunLevels = true;
  }
  // Records the current level as played and moves on; true when an unplayed level is current
  // after the move.
  bool NextLevel();
  std::string GetLevelName() const;
  int GetLevelNumber() const;
  // The current level's 1-based position in the configured list (-1 for a level outside it).
  int GetLevelIndex() const;
  bool IsAtEndLevel() const;
  bool HasScene(const std::string& name) const;
  // The level scenes of the build, in build order; empty before the build list is read.
  std::vector<std::string> ScenesInBuild() const { return scenesInBuild.value_or(std::vector<std::string>{}); }
  // The level to play first (--level): a configured, unplayed level moves to the front of the
  // order; any other name is played once before the order starts. Applied by the next
  // GenerateLevelList, so the boot sets it before the configuration arrives.
  void SetStartLevel(const std::string& name);

  void SetCurrentGame(BaseGame::BaseGame* game);
  BaseGame::BaseGame* GetCurrentGame() const;

  void SetupAdNetworks() { hasSetupAdNetworks = true; }
  bool HasSetupAdNetworks() const { return hasSetupAdNetworks; }

  void SetDebugCode(const std::string& code) { debugCode = code; }
  const std::string& GetDebugCode() const { return debugCode; }
  bool IsDebugMode() const { return isDebugMode; }
  bool IsAtTestLevel() const { return !testLevelName.empty(); }

  // --- debug mode and its console commands ---
  // Turns ads off and opens the console with the testers' commands; once per run.
  void EnableDebugMode();
  // Opens the console in its small form, once debug mode made one.
  void ShowTerminal();
  engine::DebugConsole* Terminal() const;

  void GoToLevel(const std::string& levelName, int levelNumber);
  void ForceNextLevel();
  void ForcePrevLevel();
  void ResetGame();
  void ClearSave();
  void WhoAmI();
  void SetResolution(float width, float height);
  void ResetResolution();
  void HideHUD() { EnableHUD(false); }
  void ShowHUD() { EnableHUD(true); }

  // --- state, as the host, the boot sequence and tests see it ---
  const std::set<LevelHash>& SavedLevelHashes() const { return savedLevelHashes; }
  const std::optional<std::vector<std::string>>& LevelList() const { return levelList; }
  const std::vector<int>& LevelIndices() const { return levelIndices; }
  int LevelIndexPos() const { return levelIndexPos; }
  int StartLevelNumber() const { return startLevelNumber; }
  int NumPlayedLevels() const { return numPlayedLevels; }
  bool HasShowRatingGame() const { return hasShowRatingGame; }
  float DebugScreenRatio() const { return debugScreenRatio; }

 private:
  void UpdateLevelList();
  void SpreadKinds(const std::vector<std::string>& baseNames);
  void ApplyStartLevel();
  // The level of the sequence being played (the debug console's test level aside); empty past
  // the end.
  std::string SequenceLevelName() const;
  void ClearTestLevel();
  void CheckRating();
  void CheckPushRegistration();
  void RegisterDebugCommands();
  void EnableHUD(bool value) const;
  std::string SaveFilePath() const;

  bool hasRegisteredPN = false;
  bool hasShowRatingGame = false;
  bool hasSetupAdNetworks = false;
  std::set<LevelHash> savedLevelHashes;
  std::unique_ptr<Md5Hasher> md5Hasher;
  std::optional<std::vector<std::string>> levelList;
  std::optional<std::vector<LevelHash>> levelHashList;
  std::vector<int> levelIndices;
  int startLevelNumber = 0;
  int levelIndexPos = 0;
  int numPlayedLevels = 0;
  engine::Ref<BaseGame::BaseGame> currentGame;
  std::string debugCode;
  bool isDebugMode = false;
  float debugScreenRatio = -1;
  int originalScreenWidth = 0;
  int originalScreenHeight = 0;
  float originalScreenRatio = -1;
  engine::Ref<engine::DebugConsole> terminal;
  bool isAtTestLevel = false;
  std::string testLevelName;
  int testLevelNumber = -1;
  std::optional<std::vector<std::string>> scenesInBuild;
  // The --level request: the name, and whether it is being played ahead of the order.
  std::string startLevelName;
  bool isAtStartLevel = false;
  // The host has begun the sequence: a configuration arriving now replaces the order mid-run.
  bool hasBegunLevels = false;
};
