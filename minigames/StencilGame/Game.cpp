/*
 * Runs a stencil level as a state machine: IDLE, ADD_MASK, DRAW, REMOVE_MASK and back to IDLE for
 * each layer, then WIN. UpdateGame decides when a state is over, and SetState does what entering
 * the next one calls for. The pointer handlers run beside it, keeping isDrawing and isTouchInside
 * and passing touch points to CheckDrawAt, which moves the brush and paints. paintStep picks the
 * current layer in both paintLayers and paintMasks, so PrepareStencils fills them in the same
 * order before play.
 */
#include "minigames/StencilGame/Game.h"

#include <algorithm>
#include <string>

#include "audio/SoundIDs.h"
#include "audio/SoundSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Texture2D.h"
#include "gameplay/HandTutorialPath.h"
#include "minigames/StencilGame/Brush.h"
#include "minigames/StencilGame/DrawCanvas.h"
#include "minigames/StencilGame/StencilMask.h"
#include "gameplay/TileBitmap.h"
#include "sdk/Logger.h"
#include "ui/HapticFeedback.h"

OSTRAK_REGISTER(StencilGame::Game::PaintLayer, "StencilGame.Game.PaintLayer") {
  type.Field("color", &StencilGame::Game::PaintLayer::color);
  type.Field("mask", &StencilGame::Game::PaintLayer::mask);
}

OSTRAK_REGISTER(StencilGame::Game, "StencilGame.Game") {
  type.Base<::BaseGame::Game<StencilGame::Game, StencilGame::GameItem>>();
  type.Field("skipLayers", &StencilGame::Game::skipLayers);
  type.Field("drawCanvas", &StencilGame::Game::drawCanvas);
  type.Field("stencilMask", &StencilGame::Game::stencilMask);
  type.Field("BrushModel", &StencilGame::Game::BrushModel);
  type.Field("paintLayers", &StencilGame::Game::paintLayers);
  type.Field("offset", &StencilGame::Game::offset);
  type.Field("tutorialHand", &StencilGame::Game::tutorialHand);
}

namespace StencilGame {

namespace {

constexpr const char* kGameTag = "[StencilGame]";

}  // namespace

void Game::Awake() {
  ::BaseGame::Game<Game, GameItem>::Awake();
  // Missing parts are only logged. Later code tests each pointer, and the state machine treats an
  // absent card as arrived and an absent canvas as finished.
  if (!drawCanvas || !stencilMask || !BrushModel)
    Ostrak::Logger::Error("A stencil level needs its canvas, stencil card and brush", kGameTag, &sceneObject());
  PrepareStencils();
}

void Game::PrepareStencils() {
  // A layer without a stencil could never be shown or counted; it is left out rather than block
  // the level.
  const auto missing =
      std::remove_if(paintLayers.begin(), paintLayers.end(), [](const PaintLayer& layer) { return !layer.mask; });
  if (missing != paintLayers.end()) {
    Ostrak::Logger::Error("A stencil layer has no stencil picture and is left out", kGameTag, &sceneObject());
    paintLayers.erase(missing, paintLayers.end());
  }
  // Counted after the erase, so numPaintSteps, paintLayers and paintMasks agree in length.
  numPaintSteps = static_cast<int>(paintLayers.size());
  paintMasks.clear();
  // Each stencil is read once here at its own size, so BeginDraw can use the words directly when
  // their number suits the canvas.
  for (const PaintLayer& layer : paintLayers)
    paintMasks.push_back(TileBitmap::OpenPixels(*layer.mask, layer.mask->width(), layer.mask->height()));
  paintStep = 0;
  // The clamp keeps the indices below in range. With 3 layers, a skipLayers of 5 becomes 3,
  // paintStep ends at 3 and the first IDLE leads straight to WIN; a negative value skips none.
  const int skipped = std::clamp(skipLayers, 0, numPaintSteps);
  for (; paintStep < skipped; ++paintStep)
    if (drawCanvas)
      drawCanvas->AddBackgroundLayer(paintLayers[static_cast<size_t>(paintStep)].mask,
                                     paintLayers[static_cast<size_t>(paintStep)].color);
}

void Game::BeginGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
  isDrawing = isTouchInside = false;
  state = State::IDLE;  // set directly: entering IDLE would move on a layer
  idleTimer = 0;
  if (tutorialHand) tutorialHand->TriggerTutorial();
}

void Game::UpdateGame(float dt) {
  ::BaseGame::Game<Game, GameItem>::UpdateGame(dt);
  switch (state) {
    case State::IDLE:
      idleTimer += dt;
      // This test is what keeps paintStep a valid index when SetState enters ADD_MASK.
      if (idleTimer >= IDLE_WAIT_TIME) SetState(paintStep < numPaintSteps ? State::ADD_MASK : State::WIN);
      break;
    case State::ADD_MASK:
      if (!stencilMask || !stencilMask->IsPlayingAnimation()) SetState(State::DRAW);
      break;
    case State::DRAW:
      if (!drawCanvas || drawCanvas->HasFinishedDrawing()) SetState(State::REMOVE_MASK);
      break;
    case State::REMOVE_MASK:
      if (!stencilMask || !stencilMask->IsPlayingAnimation()) SetState(State::IDLE);
      break;
    case State::WIN:
      break;
  }
}

void Game::SetState(State newState) {
  // Entering the current state again does nothing, so the entry actions below run once per change.
  if (state == newState) return;
  state = newState;
  // True when the finger is held on the surface across a change of state, in which case the brush
  // has to be raised or lowered without a new pointer event.
  const bool strokeOverSurface = isDrawing && isTouchInside;
  switch (newState) {
    case State::IDLE:
      if (stencilMask) stencilMask->EndDraw();
      idleTimer = 0;
      // UpdateGame comes here only from REMOVE_MASK, so this counts the layer just finished. After
      // the last of 3 layers paintStep goes from 2 to 3, and the next wait ends in WIN.
      ++paintStep;
      break;
    case State::ADD_MASK: {
      const PaintLayer& layer = paintLayers[static_cast<size_t>(paintStep)];
      if (drawCanvas) drawCanvas->BeginDraw(layer.color, layer.mask, paintMasks[static_cast<size_t>(paintStep)]);
      if (stencilMask) {
        // The card gets its colour and stencil before it starts to slide in.
        stencilMask->BeginDraw(layer.color, layer.mask);
        stencilMask->PlayIn();
      }
      if (BrushModel) BrushModel->SetColor(layer.color);
      HapticFeedback::Generate(UIFeedbackType::ImpactLight);
      PlayWhoosh();
      break;
    }
    case State::DRAW:
      // A finger held since the previous layer goes on painting without being lifted.
      if (strokeOverSurface && BrushModel) BrushModel->BrushDown();
      break;
    case State::REMOVE_MASK: {
      const PaintLayer& layer = paintLayers[static_cast<size_t>(paintStep)];
      if (drawCanvas) {
        // The lasting copy is made from the stencil and colour alone, not from the strokes, so the
        // spots the player missed are not carried over. It is added in the same call that hides
        // the drawing layer, which leaves no frame without the layer.
        drawCanvas->AddBackgroundLayer(layer.mask, layer.color);
        drawCanvas->EndDraw();
      }
      if (stencilMask) stencilMask->PlayOut();
      if (strokeOverSurface && BrushModel) BrushModel->BrushUp();
      HapticFeedback::Generate(UIFeedbackType::ImpactLight);
      PlayWhoosh();
      break;
    }
    case State::WIN:
      SetWin();
      break;
  }
}

void Game::PlayWhoosh() const {
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_WHOOSH_1, SoundIDs::SFX_WHOOSH_SMALL_1);
}

// Ids of 0 and below pass; a second finger with id 1 is ignored by all five pointer handlers.
bool Game::IsFirstFinger(const engine::PointerEventData& eventData) { return eventData.pointerId <= 0; }

// Writes point only when it returns true. The callers leave theirs unset, so they must test the
// result before using it.
bool Game::TouchPoint(const engine::RaycastResult& hit, glm::vec3& point) const {
  const engine::SceneObject* surface = hit.gameObject.get();
  if (!surface || hit.isUI || !surface->transform().IsChildOf(&transform())) return false;
  point = hit.worldPosition + offset;
  return true;
}

void Game::OnPointerDown(engine::PointerEventData& eventData) {
  glm::vec3 point;
  // A press counts only in DRAW. One made while the card is sliding leaves isDrawing false, and
  // its later drags and release do nothing.
  if (!IsFirstFinger(eventData) || state != State::DRAW || !TouchPoint(eventData.pointerPressRaycast, point)) return;
  // The brush follows the finger from its first movement, not after a drag threshold.
  eventData.useDragThreshold = false;
  isDrawing = isTouchInside = true;
  if (tutorialHand) tutorialHand->Dismiss();
  if (BrushModel) BrushModel->StartDrawing();
  CheckDrawAt(point);
}

void Game::OnDrag(engine::PointerEventData& eventData) {
  glm::vec3 point;
  // The state is not checked here: a held stroke still moves the brush between layers, and
  // CanDrawing decides whether it paints too.
  if (IsFirstFinger(eventData) && isDrawing && isTouchInside && TouchPoint(eventData.pointerCurrentRaycast, point))
    CheckDrawAt(point);
}

void Game::OnPointerUp(engine::PointerEventData& eventData) {
  if (!IsFirstFinger(eventData)) return;
  glm::vec3 point;
  // The last stretch is painted before the flags are cleared, so a stroke reaches the point where
  // the finger was lifted.
  if (isDrawing && isTouchInside && TouchPoint(eventData.pointerCurrentRaycast, point)) CheckDrawAt(point);
  // Only a stroke that began ends: a press made between layers never lowered the brush.
  const bool wasDrawing = isDrawing;
  isDrawing = isTouchInside = false;
  if (wasDrawing && BrushModel) BrushModel->StopDrawing();
}

void Game::OnPointerEnter(engine::PointerEventData& eventData) {
  if (!IsFirstFinger(eventData)) return;
  isTouchInside = true;
  if (!isDrawing) return;
  // Between layers the brush stays up; entering DRAW puts it down.
  if (state == State::DRAW && BrushModel) BrushModel->BrushDown();
  glm::vec3 point;
  if (TouchPoint(eventData.pointerCurrentRaycast, point)) CheckDrawAt(point);
}

void Game::OnPointerExit(engine::PointerEventData& eventData) {
  // isDrawing stays set, so a finger that slides off and comes back carries on with its stroke
  // through OnPointerEnter.
  if (IsFirstFinger(eventData)) isTouchInside = false;
}

void Game::CheckDrawAt(const glm::vec3& point) {
  if (!BrushModel) return;
  // Read before SetPos moves the brush; afterwards the start of the segment would be lost.
  lastDrawPosition = BrushModel->transform().position();
  BrushModel->SetPos(point);
  // The brush has already been moved at this point. When painting is allowed again, the segment
  // starts where the brush is now, not where it last painted.
  if (!BrushModel->CanDrawing) return;
  BrushModel->UpdateBrushAngle(lastDrawPosition, point);
  if (drawCanvas) drawCanvas->Draw(lastDrawPosition, point);
}

}  // namespace StencilGame
