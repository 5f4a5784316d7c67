// GameApplication in debug mode: the testers' console and what its commands do to the level
// sequence, the heads-up controls and the screen shape. The level commands end the running level
// as a win, so the host shows the result as usual and its NextLevel applies the change.
#include <string>

#include "ads/AdMediation.h"
#include "core/BaseGame.h"
#include "core/GameApplication.h"
#include "core/GameView.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/DebugConsole.h"
#include "engine/render/Screen.h"
#include "ui/UIManager.h"

// Repeat calls return at once, so there is one console and one set of commands.
// RegisterDebugCommands comes last because it dereferences terminal, which is filled just before
// it.
void GameApplication::EnableDebugMode() {
  if (isDebugMode) return;
  isDebugMode = true;
  if (Ostrak::AdMediation* ads = Ostrak::AdMediation::Instance()) ads->TurnOffAds();
  ClearTestLevel();
  engine::SceneObject& console = *engine::SceneObject::Create("Terminal");
  console.transform().SetParent(&sceneObject().transform(), false);
  terminal = console.AddComponent<engine::DebugConsole>();
  terminal->showGUIButtons = true;
  terminal->rightAlignButtons = true;
  RegisterDebugCommands();
}

void GameApplication::RegisterDebugCommands() {
  using Arguments = engine::DebugConsole::Arguments;
  engine::DebugConsole& console = *terminal;
  // The console enforces each range, so a handler may read the arguments its range promises.
  console.RegisterCommand(
      "goto", [this](const Arguments& args) { GoToLevel(args.String(0), args.size() > 1 ? args.Int(1) : -1); }, 1, 2,
      "Go to level");
  console.RegisterCommand(
      "next", [this](const Arguments&) { ForceNextLevel(); }, 0, 0, "Go to next level");
  console.RegisterCommand(
      "prev", [this](const Arguments&) { ForcePrevLevel(); }, 0, 0, "Go to previous level");
  console.RegisterCommand(
      "reset", [this](const Arguments&) { ResetGame(); }, 0, 0, "Reset game");
  console.RegisterCommand(
      "clear_save", [this](const Arguments&) { ClearSave(); }, 0, 0, "Clear save");
  console.RegisterCommand(
      "whoami", [this](const Arguments&) { WhoAmI(); }, 0, 0, "Get current level's name");
  console.RegisterCommand(
      "set_res", [this](const Arguments& args) { SetResolution(args.Float(0), args.Float(1)); }, 2, 2,
      "Set resolution");
  console.RegisterCommand(
      "reset_res", [this](const Arguments&) { ResetResolution(); }, 0, 0, "Reset resolution");
  console.RegisterCommand(
      "hide_hud", [this](const Arguments&) { HideHUD(); }, 0, 0, "Hide HUD");
  console.RegisterCommand(
      "show_hud", [this](const Arguments&) { ShowHUD(); }, 0, 0, "Show HUD");
}

// Does nothing until EnableDebugMode has created the console; the host calls this when the level
// title is clicked.
void GameApplication::ShowTerminal() {
  if (terminal) terminal->Open(engine::DebugConsole::Form::SMALL);
}

engine::DebugConsole* GameApplication::Terminal() const { return terminal.get(); }

// An empty name with number -1 stands for no requested level; ResetGame uses this to drop an
// earlier goto.
void GameApplication::ClearTestLevel() {
  isAtTestLevel = false;
  testLevelNumber = -1;
  testLevelName.clear();
}

// Only stores the request and wins the running game; without a running game the request just stays
// stored. A goto with one argument passes -1 as the number.
void GameApplication::GoToLevel(const std::string& levelName, int levelNumber) {
  isAtTestLevel = false;
  testLevelName = levelName;
  testLevelNumber = levelNumber;
  if (currentGame) currentGame->SetWin();
}

void GameApplication::ForceNextLevel() {
  // The cast keeps an empty list from wrapping: its size less one becomes -1, not a huge unsigned
  // value. With 10 levels, position 9 is the last and the command does nothing.
  if (levelIndexPos < static_cast<int>(levelIndices.size()) - 1 && currentGame) currentGame->SetWin();
}

// Two back before the win: the NextLevel that follows the win adds one.
void GameApplication::ForcePrevLevel() {
  // Position 0 has nothing before it. Position 1 drops to -1 and the following NextLevel makes it
  // 0; position 3 goes to 1, then 2.
  if (levelIndexPos <= 0) return;
  levelIndexPos -= 2;
  if (currentGame) currentGame->SetWin();
}

void GameApplication::ResetGame() {
  ClearTestLevel();
  // The host notices the win by polling in its own Update, so its NextLevel finds the position
  // already at -1 and moves it to 0.
  if (currentGame) currentGame->SetWin();
  levelIndexPos = -1;
  savedLevelHashes.clear();
  SaveData();
  UpdateLevelList();
}

// Unlike ResetGame, this leaves the running level alone. The position is replaced by the list
// entry it points at, read before UpdateLevelList runs: with entries 4, 2, 7 and position 1, the
// new position is 2.
void GameApplication::ClearSave() {
  // With every level played there is no current level to keep; the position then stays.
  if (levelIndexPos >= 0 && levelIndexPos < static_cast<int>(levelIndices.size()))
    levelIndexPos = levelIndices[static_cast<size_t>(levelIndexPos)];
  savedLevelHashes.clear();
  SaveData();
  UpdateLevelList();
}

// Logs the sequence's level, which can differ from the scene on screen: the host may be playing
// the fallback level, or showing a result after NextLevel has already moved on.
void GameApplication::WhoAmI() {
  if (terminal) terminal->Log(GetLevelName());
}

void GameApplication::SetResolution(float width, float height) {
  // Written as a negated test so that NaN is refused too, along with the zero height that would
  // break the division below.
  if (!(width > 0 && height > 0)) {
    if (terminal) terminal->Log("set_res needs a positive width and height");
    return;
  }
  // A negative ratio means the starting size is not recorded yet. It is taken once, so later
  // commands measure from the original screen and not from an already changed one.
  if (originalScreenRatio < 0) {
    originalScreenWidth = engine::Screen::width();
    originalScreenHeight = engine::Screen::height();
    originalScreenRatio = static_cast<float>(originalScreenWidth) / static_cast<float>(originalScreenHeight);
  }
  // Only the shape counts, so 4 by 3 and 800 by 600 act alike. The result fits inside the original
  // size: from 1920x1080, 4 by 3 keeps the height and gives 1440x1080, while 21 by 9 keeps the
  // width and gives 1920x823.
  const float target = width / height;
  if (!engine::Mathf::Approximately(target, originalScreenRatio)) {
    debugScreenRatio = target;
    if (target < originalScreenRatio)
      engine::Screen::SetResolution(engine::Mathf::RoundToInt(static_cast<float>(originalScreenHeight) * target),
                                    originalScreenHeight);
    else
      engine::Screen::SetResolution(originalScreenWidth,
                                    engine::Mathf::RoundToInt(static_cast<float>(originalScreenWidth) / target));
  } else if (debugScreenRatio > 0) {
    // Asking for the original shape undoes an earlier change; -1 marks that none is in force.
    debugScreenRatio = -1;
    engine::Screen::SetResolution(originalScreenWidth, originalScreenHeight);
  }
}

void GameApplication::ResetResolution() {
  // No size was recorded, so set_res has changed nothing that needs restoring.
  if (originalScreenRatio < 0) return;
  debugScreenRatio = -1;
  engine::Screen::SetResolution(originalScreenWidth, originalScreenHeight);
}

// Passes the switch to the host on the foreground layer, which blanks or rewrites the title and
// toggles the buttons and hint bubble; without a host nothing happens.
void GameApplication::EnableHUD(bool value) const {
  UIManager* views = UIManager::Instance();
  if (!views) return;
  if (GameView* host = views->GetActiveView<GameView>(UILayer::FOREGROUND)) host->EnableHUD(value);
}
