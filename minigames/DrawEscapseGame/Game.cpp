/*
 * Turns finger strokes into solid lines and decides how the level ends. Once UpdateGame has moved
 * PREPARE to PLAYING, a press sets pressHeld_ and canDraw, and each drag moves the tip and adds a
 * point to positions. Releasing the finger, or the tip meeting an obstacle, goes through
 * FinishStroke, which lays the line, starts the guy and empties the stroke. pressHeld_ says the
 * finger is down, canDraw that its points count; keeping them apart lets one drag lay several
 * lines. The guy reports back through Win and HitObstacle.
 */
#include "minigames/DrawEscapseGame/Game.h"

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/HandTutorialPath.h"
#include "minigames/DrawEscapseGame/Character.h"
#include "ui/HapticFeedback.h"

namespace DrawEscapseGame {

// girlHandler is not registered here because Awake looks it up on the girl's own object.
OSTRAK_REGISTER(Game, "DrawEscapseGame.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("guy", &Game::guy);
  type.Field("girl", &Game::girl);
  type.Field("pHeart", &Game::pHeart);
  type.Field("lineRenderer", &Game::lineRenderer);
  type.Field("brushColor", &Game::brushColor);
  type.Field("predefinedMeshObj", &Game::predefinedMeshObj);
  type.Field("pointerObj", &Game::pointerObj);
  type.Field("tutorial", &Game::tutorial);
}

namespace {

// Ids of 0 and below pass, so a second finger with id 1 neither draws nor ends the stroke.
bool IsFirstFinger(const engine::PointerEventData& eventData) { return eventData.pointerId <= 0; }

// A tap leaves fewer points than this behind and lays no line.
constexpr size_t MIN_RELEASED_POINTS = 3;
// A stroke cut short by an obstacle keeps whatever it drew.
constexpr size_t MIN_CUT_POINTS = 1;

}  // namespace

void Game::Awake() {
  ::BaseGame::Game<Game, GameItem>::Awake();
  if (girl) girlHandler = girl->sceneObject().GetComponent<CharacterModel>();
  if (lineRenderer) lineRenderer->SetColors(brushColor, brushColor);
}

void Game::BeginGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
  if (tutorial) tutorial->TriggerTutorial();
}

void Game::UpdateGame(float dt) {
  ::BaseGame::Game<Game, GameItem>::UpdateGame(dt);
  if (state != STATE::PREPARE) return;
  // With a dt of 0.4 the ticker reads 0.4, 0.8, then 1.2, and the third update opens the level for
  // drawing.
  if (ticker < PREPARE_TIME) ticker += dt;
  if (ticker >= PREPARE_TIME) state = STATE::PLAYING;
}

void Game::OnPointerDown(engine::PointerEventData& eventData) {
  if (state != STATE::PLAYING || !IsFirstFinger(eventData)) return;
  // The line follows the finger from its first movement, not after a drag threshold.
  eventData.useDragThreshold = false;
  if (tutorial) tutorial->Dismiss();
  pressHeld_ = true;
  canDraw = true;
  if (pointerObj) pointerObj->SetPosition(eventData.pointerPressRaycast.worldPosition);
}

void Game::OnPointerEnter(engine::PointerEventData& eventData) {
  if (state != STATE::PLAYING || !IsFirstFinger(eventData)) return;
  // Entering without a press draws nothing, as OnDrag also needs pressHeld_.
  canDraw = true;
}

void Game::OnPointerExit(engine::PointerEventData& eventData) {
  if (!IsFirstFinger(eventData)) return;
  // The points are kept, so a finger that comes back in still pressed carries on the same stroke.
  canDraw = false;
}

void Game::OnDrag(engine::PointerEventData& eventData) {
  // Off the input area the pointer names no point of the world.
  if (!pressHeld_ || !IsFirstFinger(eventData) || !eventData.pointerCurrentRaycast.isValid()) return;
  const glm::vec3 point = eventData.pointerCurrentRaycast.worldPosition;
  // The tip keeps following the finger while a stroke is cut off by an obstacle, so that it can
  // leave the obstacle on the far side and start the next line there.
  if (pointerObj) pointerObj->SetPosition(point);
  if (!canDraw) return;
  positions.push_back(point);
  RedrawLine();
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

void Game::OnPointerUp(engine::PointerEventData& eventData) {
  if (!IsFirstFinger(eventData)) return;
  pressHeld_ = false;
  if (!canDraw) return;
  canDraw = false;
  FinishStroke(MIN_RELEASED_POINTS);
}

void Game::OnPointerEnterObstacle() {
  if (!canDraw) return;
  canDraw = false;
  FinishStroke(MIN_CUT_POINTS);
}

void Game::OnPointerExitObstacle() {
  // A stroke cut by an obstacle was emptied by FinishStroke, so empty positions let a new one
  // begin. A stroke paused by leaving the input area still holds its points and waits for
  // OnPointerEnter instead.
  if (!canDraw && positions.empty()) canDraw = true;
}

void Game::FinishStroke(size_t minimumPoints) {
  // Two points are too few on release (minimum 3) but enough at an obstacle (minimum 1). The line
  // must be made before positions is cleared, since MakeSolidLine reads both the points and the
  // renderer showing them.
  if (positions.size() >= minimumPoints) {
    MakeSolidLine();
    StartGuy();
  }
  positions.clear();
  RedrawLine();
}

void Game::RedrawLine() {
  if (!lineRenderer) return;
  lineRenderer->SetPositions(positions);
}

void Game::StartGuy() {
  // Later lines pass through here too; the flag lets only the first one start him.
  if (shouldMoving) return;
  shouldMoving = true;
  if (guy) guy->StartRunning();
}

void Game::MakeSolidLine() {
  if (!predefinedMeshObj || !lineRenderer) return;
  engine::SceneObject* line = engine::Instantiate(*predefinedMeshObj, &transform());
  auto mesh = std::make_shared<engine::Mesh>();
  // The drawn line's shape is copied into a mesh of its own, because the shared renderer is
  // emptied for the next stroke.
  lineRenderer->BakeMesh(*mesh);
  auto* renderer = line->GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = line->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(lineRenderer->sharedMaterial());
  auto* filter = line->GetComponent<engine::MeshFilter>();
  if (!filter) filter = line->AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(std::move(mesh));
  auto* edge = line->GetComponent<engine::physics2d::EdgeCollider2D>();
  if (!edge) edge = line->AddComponent<engine::physics2d::EdgeCollider2D>();
  std::vector<glm::vec2> points;
  points.reserve(positions.size());
  // The 2D collider takes only x and y, so depth is dropped.
  for (const glm::vec3& point : positions) points.emplace_back(point.x, point.y);
  edge->SetPoints(std::move(points));
  // Activated once mesh, material and collider points are set, so a copy that starts inactive
  // wakes up complete.
  line->SetActive(true);
  lines_.emplace_back(line);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_POP_BUBBLE);
}

void Game::HitObstacle() {
  HapticFeedback::Generate(UIFeedbackType::Warning);
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_IMPACT_HARD_1, SoundIDs::SFX_IMPACT_HARD_3);
  SetLose();
}

void Game::Win() {
  if (girl && guy) {
    engine::Transform& girlTransform = girl->transform();
    glm::vec3 towards = guy->transform().position() - girlTransform.position();
    // Without the height difference she turns only about the vertical axis. If he stands exactly
    // above or below her, nothing is left to look along and she keeps her rotation.
    towards.y = 0;
    if (glm::dot(towards, towards) > 0) girlTransform.SetRotation(engine::LookRotation(towards));
  }
  if (girlHandler) girlHandler->SetFace(FaceID::HAPPY);
  if (girl) girl->SetTrigger("win");
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_GIRL_HAPPY_AH_1, SoundIDs::SFX_GIRL_HAPPY_OOH_4);
  if (pHeart) pHeart->Play(true);
  SetWin();
}

}  // namespace DrawEscapseGame
