#include "core/GameApplication.h"

#include <algorithm>
#include <exception>

#include "core/BaseGame.h"
#include "core/LevelSaveFile.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "events/BasicEvent.h"
#include "sdk/Logger.h"
#include "sdk/OfflineData.h"
#include "sdk/Utils.h"
#include "ui/UIManager.h"

OSTRAK_REGISTER(GameApplication, "GameApplication") {
  type.Base<Ostrak::SingletonPersistentAutoCreate<GameApplication>>();
  type.Field("InitPushMessagingEvent", &GameApplication::InitPushMessagingEvent);
  type.Field("PushNotificationMinLevel", &GameApplication::PushNotificationMinLevel);
  type.Field("RatingMinLevel", &GameApplication::RatingMinLevel);
}

namespace {

// "PinPull" for "PinPull_2": levels of one kind share it. A name without underscore is its own.
std::string BaseNameOf(const std::string& level) {
  // Cuts at the last underscore only, so "Car_Park_3" gives "Car_Park".
  const size_t cut = level.rfind('_');
  return cut == std::string::npos ? level : level.substr(0, cut);
}

// "PinPull_1" for "Scenes/PinPull_1.json": between the last "/" and the last ".".
std::string SceneNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of('.');
  // A dot before the name belongs to a folder and is ignored: "Scenes.v2/Maze" gives "Maze".
  const size_t end = (dot == std::string::npos || dot < start) ? path.size() : dot;
  return path.substr(start, end - start);
}

}  // namespace

GameApplication::GameApplication() : md5Hasher(std::make_unique<Md5Hasher>()) {}

GameApplication::~GameApplication() = default;

void GameApplication::Awake() {
  SingletonPersistentAutoCreate::Awake();
  try {
    hasShowRatingGame = Ostrak::OfflineData::GetBool(HAS_SHOW_RATE, false);
  } catch (const std::exception& error) {
    Ostrak::Logger::Error(error.what(), Ostrak::Utils::EXCEPTION_TAG);
  }
  // Build index 0 is the boot scene; every later one is a level scene.
  const engine::SceneManager& scenes = engine::World::Current().sceneManager();
  // From here on HasScene really searches; while the optional is unset it answers true for any
  // name.
  scenesInBuild.emplace();
  for (int index = 1; index < scenes.sceneCountInBuildSettings(); ++index)
    scenesInBuild->push_back(SceneNameOf(scenes.GetScenePathByBuildIndex(index)));
}

std::string GameApplication::SaveFilePath() const {
  return (engine::Application::persistentDataPath() / SAVED_FILE_NAME).string();
}

void GameApplication::LoadData() {
  // Cleared first, so with no save file the set is empty and every level is unplayed. A read error
  // is logged and the game goes on.
  savedLevelHashes.clear();
  const std::string file = SaveFilePath();
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  try {
    LevelSaveFile::Read(file, savedLevelHashes);
  } catch (const std::exception& failure) {
    Ostrak::Logger::Error(failure.what(), Ostrak::Utils::EXCEPTION_TAG);
  }
}

void GameApplication::SaveData() {
  try {
    LevelSaveFile::Write(SaveFilePath(), savedLevelHashes);
  } catch (const std::exception& failure) {
    Ostrak::Logger::Error(failure.what(), Ostrak::Utils::EXCEPTION_TAG);
  }
}

void GameApplication::GenerateLevelList(std::vector<std::string> levels) {
  // A configuration can arrive while a level is played (a return to the game with the connection
  // back). The level on screen stays current and the new order goes on from it: its old position
  // would point at some other level of the new order, skipping and recording levels never played.
  const std::string playing = hasBegunLevels ? SequenceLevelName() : "";
  levelList = std::move(levels);
  UpdateLevelList();
  if (!playing.empty()) {
    levelIndexPos = 0;
    startLevelName = playing;
  }
  ApplyStartLevel();
}

std::string GameApplication::SequenceLevelName() const {
  if (isAtStartLevel) return startLevelName;
  if (levelIndexPos < 0 || levelIndexPos >= static_cast<int>(levelIndices.size()) || !levelList) return "";
  return (*levelList)[static_cast<size_t>(levelIndices[static_cast<size_t>(levelIndexPos)])];
}

engine::Routine GameApplication::WaitForData() {
  while (!levelList) co_await engine::NextFrame();
}

void GameApplication::UpdateLevelList() {
  if (!levelList) {
    levelHashList.reset();
    return;
  }
  // With ten levels of which four are played, levelIndices gets six entries, numPlayedLevels is 4
  // and startLevelNumber is 5. Entries are positions in levelList, not names.
  levelIndices.clear();
  numPlayedLevels = 0;
  const std::vector<std::string>& levels = *levelList;
  levelHashList.emplace();
  levelHashList->reserve(levels.size());
  std::vector<std::string> baseNames;
  baseNames.reserve(levels.size());
  for (size_t i = 0; i < levels.size(); ++i) {
    baseNames.push_back(BaseNameOf(levels[i]));
    // Progress is stored by hash of the name, not by position, so a finished level is still
    // recognized when a new configuration reorders the list.
    const LevelHash hash = md5Hasher->Hash(levels[i]);
    levelHashList->push_back(hash);
    if (savedLevelHashes.contains(hash))
      ++numPlayedLevels;
    else
      levelIndices.push_back(static_cast<int>(i));
  }
  SpreadKinds(baseNames);
  startLevelNumber = static_cast<int>(levels.size() - levelIndices.size()) + 1;
}

// Working from the end of the order forwards, a level of the same kind as the one after it swaps
// places with the nearest earlier level of another kind, so two levels of one kind follow each
// other only when nothing else is left to put between them.
void GameApplication::SpreadKinds(const std::vector<std::string>& baseNames) {
  const auto baseAt = [&](int position) -> const std::string& {
    return baseNames[static_cast<size_t>(levelIndices[static_cast<size_t>(position)])];
  };
  std::string prev;
  for (int p = static_cast<int>(levelIndices.size()) - 1; p >= 0; --p) {
    int q = p;
    while (q >= 0 && baseAt(q) == prev) --q;
    // The rotation moves the level at q to p and shifts those between forward by one, keeping
    // their order. Kinds A1 B1 B2 B3 become B1 B2 A1 B3: at p = 2 the search finds A1 at 0. At p =
    // 0 q reaches -1, no other kind is left, and B1 B2 stay neighbours.
    if (q >= 0 && q < p) {
      const auto first = levelIndices.begin();
      std::rotate(first + q, first + q + 1, first + p + 1);
    }
    prev = baseAt(p);
  }
}

void GameApplication::SetStartLevel(const std::string& name) {
  // Only remembered here; it takes effect when ApplyStartLevel runs with the next level list.
  startLevelName = name;
  isAtStartLevel = false;
}

void GameApplication::ApplyStartLevel() {
  if (startLevelName.empty()) return;
  isAtStartLevel = false;
  const auto& levels = *levelList;
  const auto configured = std::find(levels.begin(), levels.end(), startLevelName);
  if (configured != levels.end()) {
    const int position = static_cast<int>(configured - levels.begin());
    // With levelIndices 1, 4, 6, 8 and the start level at position 6, the order becomes 6, 1, 4,
    // 8. The name is then cleared, so a later configuration does not move the level forward again.
    const auto unplayed = std::find(levelIndices.begin(), levelIndices.end(), position);
    if (unplayed != levelIndices.end()) {
      // An unplayed level of the list simply comes first; the rest keep their order.
      std::rotate(levelIndices.begin(), unplayed, unplayed + 1);
      startLevelName.clear();
      return;
    }
  }
  // A played level, or one outside the list: played once, ahead of the order.
  isAtStartLevel = true;
}

bool GameApplication::NextLevel() {
  const int count = static_cast<int>(levelIndices.size());
  if (isAtStartLevel) {
    // The start level was played ahead of the order; the order itself has not moved yet.
    isAtStartLevel = false;
    // No hash is saved here: ApplyStartLevel takes this route only for a level already played or
    // not in the list.
    startLevelName.clear();
    return levelIndexPos < count;
  }
  if (isDebugMode) {
    // The first call with a test level set marks it as being played, and the following call clears
    // it. The normal order moves on in both cases.
    if (isAtTestLevel)
      ClearTestLevel();
    else if (!testLevelName.empty())
      isAtTestLevel = true;
    // In debug mode the order wraps: with six entries, finishing position 5 erases all progress
    // and starts again at 0 instead of reporting the end.
    if (levelIndexPos >= count - 1) {
      levelIndexPos = 0;
      savedLevelHashes.clear();
      SaveData();
      UpdateLevelList();
      return true;
    }
  }
  // Already past the end, so nothing more is saved. The call that finishes the last entry also
  // returns false, but only after storing its hash.
  if (levelIndexPos >= count) return false;
  const int old = levelIndexPos;
  levelIndexPos = old + 1;
  // A negative position has no level behind it: going from -1 to 0 saves nothing.
  if (old >= 0 && levelHashList) {
    const size_t level = static_cast<size_t>(levelIndices[static_cast<size_t>(old)]);
    savedLevelHashes.insert((*levelHashList)[level]);
    SaveData();
  }
  CheckRating();
  CheckPushRegistration();
  return levelIndexPos < static_cast<int>(levelIndices.size());
}

void GameApplication::CheckRating() {
  // The sum is the number of levels finished: 4 from earlier plus a position of 1 makes 5, enough
  // for a minimum of 5. The flag is set before it is stored, so a failed write does not show the
  // view twice in this run.
  if (hasShowRatingGame || levelIndexPos + numPlayedLevels < RatingMinLevel) return;
  hasShowRatingGame = true;
  try {
    Ostrak::OfflineData::SetBool(HAS_SHOW_RATE, true);
  } catch (const std::exception& error) {
    Ostrak::Logger::Error(error.what(), Ostrak::Utils::EXCEPTION_TAG);
  }
  if (UIManager* views = UIManager::Instance()) views->PushView(RATE_VIEW, UILayer::OVERLAY);
}

void GameApplication::CheckPushRegistration() {
  if (hasRegisteredPN || levelIndexPos + numPlayedLevels < PushNotificationMinLevel) return;
  // Set in memory even when no event is assigned; unlike the rating flag, it is not written to the
  // saved data here.
  hasRegisteredPN = true;
  if (InitPushMessagingEvent) InitPushMessagingEvent->Raise();
}

std::string GameApplication::GetLevelName() const {
  if (isDebugMode && !testLevelName.empty()) return testLevelName;
  if (isAtStartLevel) return startLevelName;
  if (levelIndexPos < 0 || !levelList) return "";
  const int count = static_cast<int>(levelIndices.size());
  // Past the end of the order the last level of the configured list is repeated.
  if (levelIndexPos >= count) return levelList->empty() ? "" : levelList->back();
  return (*levelList)[static_cast<size_t>(levelIndices[static_cast<size_t>(levelIndexPos)])];
}

int GameApplication::GetLevelNumber() const {
  const int length = levelList ? static_cast<int>(levelList->size()) : 0;
  if (isDebugMode && !testLevelName.empty())
    return testLevelNumber != -1 ? testLevelNumber : engine::Random::Range(1, length);
  if (isAtStartLevel) {
    const int index = GetLevelIndex();
    // A start level outside the list has index -1 and borrows the number of the order's current
    // position.
    return index > 0 ? index : levelIndexPos + startLevelNumber;
  }
  if (levelIndexPos < static_cast<int>(levelIndices.size())) return levelIndexPos + startLevelNumber;
  return length;
}

int GameApplication::GetLevelIndex() const {
  if (isDebugMode && !testLevelName.empty()) return -1;
  if (isAtStartLevel) {
    if (!levelList) return -1;
    const auto found = std::find(levelList->begin(), levelList->end(), startLevelName);
    return found == levelList->end() ? -1 : static_cast<int>(found - levelList->begin()) + 1;
  }
  if (levelIndexPos < 0) return -1;
  if (levelIndexPos >= static_cast<int>(levelIndices.size()))
    return levelList ? static_cast<int>(levelList->size()) : 0;
  // One-based place in the configured list, whereas GetLevelNumber counts in playing order: with
  // levelIndices 2, 5 and position 1 this gives 6.
  return levelIndices[static_cast<size_t>(levelIndexPos)] + 1;
}

// Also true past the end and for an empty order, where position 0 is compared with -1.
bool GameApplication::IsAtEndLevel() const { return levelIndexPos >= static_cast<int>(levelIndices.size()) - 1; }

bool GameApplication::HasScene(const std::string& name) const {
  return !scenesInBuild || std::find(scenesInBuild->begin(), scenesInBuild->end(), name) != scenesInBuild->end();
}

void GameApplication::SetCurrentGame(BaseGame::BaseGame* game) { currentGame = game; }

BaseGame::BaseGame* GameApplication::GetCurrentGame() const { return currentGame.get(); }
