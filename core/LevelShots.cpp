/*
 * Takes one screenshot when the current game is first seen running and another when that same game
 * has ended, with window drawing otherwise switched off. LateUpdate decides by comparing the
 * current game with two remembered references. CaptureThisFrame switches drawing on for the frame
 * about to be drawn and starts a routine that reads the picture back and switches drawing off
 * again.
 */
#include "core/LevelShots.h"

#include <system_error>

#include "core/BaseGame.h"
#include "core/GameApplication.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistration.h"
#include "sdk/Logger.h"

OSTRAK_REGISTER(LevelShots, "LevelShots") { type.Base<engine::Component>(); }

namespace {

void SetScreenDrawing(bool on) {
  if (engine::GraphicsRuntime* graphics = engine::GraphicsRuntime::current()) graphics->SetScreenDrawing(on);
}

std::string LevelNameOf(const BaseGame::BaseGame& game) {
  const engine::Scene* scene = game.sceneObject().scene();
  return scene ? scene->name() : game.sceneObject().name();
}

}  // namespace

void LevelShots::Start() { SetScreenDrawing(false); }

void LevelShots::LateUpdate() {
  const GameApplication* application = GameApplication::Instance();
  BaseGame::BaseGame* game = application ? application->GetCurrentGame() : nullptr;
  if (!game) return;
  // Remembering the game keeps this from firing again while it stays current. The last picture
  // requires the first, so a game never seen running gets neither.
  if (game != firstShotGame.get() && game->runState == BaseGame::BaseGame::RunState::RUNNING) {
    firstShotGame = game;
    CaptureThisFrame(LevelNameOf(*game) + FIRST_SUFFIX);
  } else if (game == firstShotGame.get() && game != lastShotGame.get() && game->HasEnd()) {
    lastShotGame = game;
    CaptureThisFrame(LevelNameOf(*game) + LAST_SUFFIX);
  }
}

void LevelShots::CaptureThisFrame(const std::string& fileName) {
  SetScreenDrawing(true);
  // The joined path is a temporary that dies with this statement, so the routine takes it by value
  // and keeps its own copy across the wait.
  StartRoutine(SaveAtEndOfFrame(folder / fileName));
}

// Read back before the buffers swap, and written under a temporary name first, so a run stopped
// at any moment leaves whole pictures only.
engine::Routine LevelShots::SaveAtEndOfFrame(std::filesystem::path file) {
  co_await engine::WaitForEndOfFrame();
  SetScreenDrawing(false);
  const engine::GraphicsRuntime* graphics = engine::GraphicsRuntime::current();
  if (!graphics) co_return;
  std::filesystem::path partial = file;
  // Appended to the whole name, as in Level_first.png.partial, so both names share one folder and
  // the rename stays within it.
  partial += ".partial";
  const engine::Status saved = graphics->SaveScreenshot(partial);
  std::string error = saved.error();
  if (saved) {
    std::error_code renameError;
    std::filesystem::rename(partial, file, renameError);
    if (!renameError) {
      Ostrak::Logger::Important(file.string() + " written at frame " + std::to_string(engine::Time::frameCount()), TAG);
      co_return;
    }
    error = renameError.message();
  }
  Ostrak::Logger::Error("level shot " + file.string() + ": " + error, TAG);
}
