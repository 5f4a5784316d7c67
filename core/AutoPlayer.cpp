/*
 * Decides once a frame, after the other updates, on at most one thing to do, and does nearly all
 * of it by playing touch scripts into the input system. A newly running game gets its solution;
 * after that, ads come before notices, notices before the retry of an interrupted level, and that
 * before the result view. While a script plays, be it a solution or a single tap, no new tap is
 * started. scriptedGame, interruptedGame and pressedResultView carry the memory from frame to
 * frame that keeps a step from being repeated.
 */
#include "core/AutoPlayer.h"

#include <cstdio>
#include <vector>

#include "core/BaseGame.h"
#include "core/GameApplication.h"
#include "core/GameView.h"
#include "core/SplashScreen.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/SimulatedFullscreenAd.h"
#include "sdk/Logger.h"
#include "ui/ResultView.h"
#include "ui/UpdateView.h"
#include "ui/UIManager.h"

OSTRAK_REGISTER(AutoPlayer, "AutoPlayer") { type.Base<engine::Component>(); }

namespace {

// Null without a current graphics runtime. LateUpdate tests this once, and the steps it calls then
// use the result unchecked.
engine::InputSystem* Input() {
  engine::GraphicsRuntime* graphics = engine::GraphicsRuntime::current();
  return graphics ? &graphics->input() : nullptr;
}

// Views are instantiated under their layer's parent at once, before their show animation ends
// and long before they are on the layer's stack; from that moment they take the touches.
bool LayerHasNotice(UILayer layer, bool (*isNotice)(const engine::SceneObject&)) {
  const UIManager* manager = UIManager::Instance();
  const auto index = static_cast<size_t>(layer);
  if (!manager || manager->LayerTransforms.size() <= index || !manager->LayerTransforms[index]) return false;
  const engine::Transform& parent = *manager->LayerTransforms[index];
  for (int i = 0; i < parent.childCount(); ++i) {
    const engine::SceneObject& child = parent.GetChild(i)->sceneObject();
    if (child.activeInHierarchy() && isNotice(child)) return true;
  }
  return false;
}

// Every view on the overlay but the splash, and the update view that a newer store build brings
// over a fresh level on the foreground.
bool NoticeCoversLevel() {
  // The splash is left out because it goes away by itself and has nothing to close.
  const auto notSplash = [](const engine::SceneObject& view) { return !view.GetComponent<SplashScreen>(); };
  const auto updateView = [](const engine::SceneObject& view) { return view.GetComponent<UpdateView>() != nullptr; };
  return LayerHasNotice(UILayer::OVERLAY, notSplash) || LayerHasNotice(UILayer::FOREGROUND, updateView);
}

}  // namespace

// A relative path is taken from the assets root, an absolute one is kept. The last extension is
// dropped: Levels/One.scene becomes Levels/One.solution.json under the root.
std::filesystem::path AutoPlayer::SolutionScriptFor(const std::string& scenePath) {
  std::filesystem::path scene(scenePath);
  if (scene.is_relative()) scene = engine::Assets::Root() / scene;
  return scene.parent_path() / (scene.stem().string() + ".solution.json");
}

void AutoPlayer::LateUpdate() {
  engine::InputSystem* input = Input();
  if (!input) return;
  // Has to come before the covered test: a solution that has run to its end would otherwise count
  // as cut short when a notice appears later, and the level would be retried. It also keeps the
  // flag false while a tap is playing.
  if (solutionPlaying && !input->scriptPlaying()) solutionPlaying = false;
  // The tests stop at the first that holds. The last one lets a tap finish both its touches before
  // the next decision is made.
  if (StartSolution() || StopSolutionIfCovered() || input->scriptPlaying()) return;
  if (CloseShownAd() || CloseNotice() || RetryInterruptedLevel()) return;
  PressNext();
}

bool AutoPlayer::StartSolution() {
  const GameApplication* application = GameApplication::Instance();
  BaseGame::BaseGame* game = application ? application->GetCurrentGame() : nullptr;
  // A game object gets its solution once; only a different object, such as the one a fresh load
  // brings, gets one again.
  if (!game || game == scriptedGame.get() || game->runState != BaseGame::BaseGame::RunState::RUNNING) return false;
  // Noted before the script is looked for, so a level with a missing or unreadable script is
  // logged once and not on every frame.
  scriptedGame = game;
  const engine::Scene* scene = game->sceneObject().scene();
  if (!scene) return false;
  const std::filesystem::path script = SolutionScriptFor(scene->path());
  if (!std::filesystem::exists(script)) {
    Ostrak::Logger::Important("No solution for " + scene->name() + "; it is left alone", TAG);
    return false;
  }
  auto solution = engine::InputScript::Load(script);
  if (!solution) {
    Ostrak::Logger::Error(solution.error(), TAG);
    return false;
  }
  Ostrak::Logger::Important("Playing the solution of " + scene->name(), TAG);
  Input()->PlayScript(std::move(solution).value(), engine::Time::frameCount());
  solutionPlaying = true;
  ++solutionsStarted;
  return true;
}

bool AutoPlayer::StopSolutionIfCovered() {
  if (!solutionPlaying || !NoticeCoversLevel()) return false;
  Ostrak::Logger::Important("A notice covered the level; it will be retried", TAG);
  Input()->StopScript();
  solutionPlaying = false;
  // Kept until the notice is gone: CloseNotice returns true while one covers the level, so
  // RetryInterruptedLevel is not reached before then.
  interruptedGame = scriptedGame;
  return true;
}

bool AutoPlayer::CloseShownAd() {
  const std::vector<Platform::SimulatedFullscreenAd*> ads =
      engine::World::Current().FindObjectsOfType<Platform::SimulatedFullscreenAd>();
  if (ads.empty()) return false;
  // An ad that may not be closed yet is watched, and nothing else is touched meanwhile.
  for (const Platform::SimulatedFullscreenAd* ad : ads) {
    engine::Button* close = FindCloseButton(*ad);
    if (IsPressable(close)) {
      Tap(*close);
      // One tap a frame is enough, as each tap is a script of its own.
      break;
    }
  }
  // True even when nothing was tapped, which holds back the notice, retry and result steps for as
  // long as an ad is up.
  return true;
}

bool AutoPlayer::CloseNotice() {
  UIManager* manager = UIManager::Instance();
  if (!manager || !NoticeCoversLevel()) return false;
  UIView* view = manager->GetActiveView<UIView>(UILayer::OVERLAY);
  // The overlay's view is dealt with first; the update view on the foreground is looked for only
  // when the overlay has none.
  if (!view) view = manager->GetActiveView<UpdateView>(UILayer::FOREGROUND);
  // Until the notice has finished coming in (and while the splash leaves) it is waited for.
  if (!manager->IsReady() || !view || dynamic_cast<SplashScreen*>(view)) return true;
  // A button that is missing, disabled or not interactable gets no tap; the view is then closed by
  // a direct call, so autoplay does not wait on it.
  if (engine::Button* close = FindCloseButton(*view); IsPressable(close)) {
    Tap(*close);
  } else {
    Ostrak::Logger::Error("The view " + view->sceneObject().name() + " has no close button; closing it directly", TAG);
    view->OnClose();
  }
  return true;
}

bool AutoPlayer::RetryInterruptedLevel() {
  if (!interruptedGame) return false;
  const GameApplication* application = GameApplication::Instance();
  // A retry makes sense only if the host still runs the very game that was interrupted.
  const bool stillRunning = application && application->GetCurrentGame() == interruptedGame.get() &&
                            interruptedGame->runState == BaseGame::BaseGame::RunState::RUNNING;
  UIManager* manager = UIManager::Instance();
  GameView* host = manager ? manager->GetActiveView<GameView>(UILayer::FOREGROUND) : nullptr;
  if (!stillRunning || !host) {
    // The level ended by itself; the host goes on (a lost level comes back on its own).
    interruptedGame = nullptr;
    return false;
  }
  // interruptedGame is still set here, so the retry is tried again next frame, and returning true
  // keeps PressNext waiting too.
  if (!manager->IsReady()) return true;
  // Cleared before the level is reset, so one interruption leads to one retry.
  interruptedGame = nullptr;
  if (IsPressable(host->ResetButton.get())) {
    Tap(*host->ResetButton);
  } else {
    host->RefreshLevel();
  }
  return true;
}

bool AutoPlayer::PressNext() {
  UIManager* manager = UIManager::Instance();
  ResultView* result = manager ? manager->GetActiveView<ResultView>(UILayer::FOREGROUND) : nullptr;
  // The view is reused level after level: once it has left the stack, its next showing is a new one.
  if (!result) pressedResultView = nullptr;
  if (!result || result == pressedResultView.get() || !manager->IsReady()) return false;
  // pressedResultView is not set yet, so a button that is still disabled is looked at again on the
  // next frame.
  if (!IsPressable(result->nextButton.get())) return false;
  // The view may stay on the stack for some frames after the tap; remembering it prevents a second
  // press in the same showing.
  pressedResultView = result;
  Tap(*result->nextButton);
  return true;
}

void AutoPlayer::Tap(const engine::Button& button) {
  const engine::RectTransform& rect = engine::RectTransform::Of(button.sceneObject());
  const auto corners = rect.GetWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the button. Under a
  // root canvas that point is then turned from world into screen coordinates.
  glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
  if (const engine::Canvas* canvas = engine::Canvas::RootOf(button.transform())) middle = canvas->WorldToScreen(middle);
  // Scripts speak in pixels of the reference screen.
  const float x = middle.x * engine::Screen::kReferenceWidth / static_cast<float>(engine::Screen::width());
  // Each axis has its own ratio, so the shape of the window may differ from the reference. On a
  // screen half the reference height, y = 300 becomes 600.
  const float y = middle.y * engine::Screen::kReferenceHeight / static_cast<float>(engine::Screen::height());
  char text[256];
  std::snprintf(text, sizeof text,
                R"([{"frame": 1, "id": 0, "phase": "began", "x": %.2f, "y": %.2f},)"
                R"({"frame": 2, "id": 0, "phase": "ended", "x": %.2f, "y": %.2f}])",
                x, y, x, y);
  auto tap = engine::InputScript::Parse(text);
  if (!tap) {
    Ostrak::Logger::Error("Cannot tap " + button.sceneObject().name() + ": " + tap.error(), TAG);
    return;
  }
  Ostrak::Logger::Info("Tapping " + button.sceneObject().name(), TAG);
  // The script's frames count from the current one: the touch begins on the next frame and ends on
  // the one after, at the same point.
  Input()->PlayScript(std::move(tap).value(), engine::Time::frameCount());
}

// Matches the name of the button's own object, not its label, and returns the first match among
// the children, or null.
engine::Button* AutoPlayer::FindCloseButton(const engine::Component& root) {
  for (engine::Button* button : root.sceneObject().GetComponentsInChildren<engine::Button>())
    if (button->sceneObject().name() == CLOSE_BUTTON) return button;
  return nullptr;
}

bool AutoPlayer::IsPressable(const engine::Button* button) {
  return button && button->isActiveAndEnabled() && button->IsInteractable();
}
