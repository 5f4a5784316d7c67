#pragma once
// Whether the store offers a newer build than this one. The game view polls it and shows the
// update view once a newer build is known.
#include <memory>

#include "engine/core/Routine.h"
#include "sdk/SingletonComponent.h"

namespace Ostrak {

class GameInfo;

class NewVersionChecker : public SingletonComponent<NewVersionChecker> {
  OSTRAK_OBJECT(NewVersionChecker)

 public:
  static constexpr const char* UPDATER_API = "rc/build";
  static constexpr const char* TAG = "[NewVersionChecker]";
  static constexpr const char* VERSION_PLATFORM = "android";

  // Starts a check unless one is running or one has already compared the two builds.
  void StartCheckingNewVersion(std::shared_ptr<const GameInfo> gameInfo);
  bool IsChecking() const;
  bool HasNewVersionOnStore() const { return hasNewBuildVersion; }
  void ResetChecker() { hasNewBuildVersion = false; }
  bool IsNewVersionChecked() const { return isNewVersionChecked; }

 private:
  engine::Routine CheckNewVersion(std::shared_ptr<const GameInfo> gameInfo);
  void TakeStoreBuild(const std::string& body, const GameInfo& gameInfo);

  bool isNewVersionChecked = false;
  engine::RoutineHandle checkingRoutine;
  bool hasNewBuildVersion = false;
};

}  // namespace Ostrak
