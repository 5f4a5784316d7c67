/*
 * Runs the level from pointer events to progress. A press moves the stroke's frame to the finger
 * and stores the first point, dragging adds points or stretches the line's end, and a release or a
 * full stroke hands the points to the character and clears the line. pointCount tells the handlers
 * whether a stroke is open: at zero, drag and release do nothing. BeginGame replaces the global
 * gravity and EndGame puts the old one back, so a level that has begun must also be ended.
 */
#include "minigames/LegDrawGame/Game.h"

#include "audio/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/CharacterModel.h"
#include "gameplay/HandTutorialPath.h"
#include "minigames/LegDrawGame/Character.h"
#include "minigames/LegDrawGame/Legs.h"
#include "ui/HapticFeedback.h"
#include "ui/ProgressBarHorizontal.h"

namespace LegDrawGame {

OSTRAK_REGISTER(Game, "LegDrawGame.Game") {
  type.Base<::BaseGame::Game<Game, GameItem>>();
  type.Field("progressBar", &Game::progressBar);
  type.Field("lineRenderer", &Game::lineRenderer);
  type.Field("character", &Game::character);
  type.Field("girlAnimator", &Game::girlAnimator);
  type.Field("pHeart", &Game::pHeart);
  type.Field("tutorial", &Game::tutorial);
}

namespace {

// Ids above 0 are turned away, so a further finger with such an id cannot disturb the stroke.
bool IsFirstFinger(const engine::PointerEventData& eventData) { return eventData.pointerId <= 0; }

float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
  // Mathf gives degrees while MIN_ANGLE is in radians; its 0.008726646 is half a degree.
  return engine::Mathf::Angle(a, b) * engine::Mathf::kDeg2Rad;
}

}  // namespace

void Game::Start() {
  ::BaseGame::Game<Game, GameItem>::Start();
  if (lineRenderer) dummyTransform = &lineRenderer->transform();
  if (girlAnimator) girlHandler = girlAnimator->sceneObject().GetComponent<CharacterModel>();
}

void Game::BeginGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::BeginGame(isRefresh);
  isGameStarted = true;
  // Saved only once: a second BeginGame without an EndGame between would otherwise store this
  // level's own -15 as the gravity to restore.
  if (!gravitySaved_) saveGravity = engine::physics::Physics::gravity();
  gravitySaved_ = true;
  engine::physics::Physics::SetGravity({0, GRAVITY, 0});
  maxDistance = DistanceToGirl();
  TriggerTutorial();
}

void Game::EndGame(bool isRefresh) {
  ::BaseGame::Game<Game, GameItem>::EndGame(isRefresh);
  if (gravitySaved_) engine::physics::Physics::SetGravity(saveGravity);
  gravitySaved_ = false;
}

void Game::UpdateGame(float dt) {
  ::BaseGame::Game<Game, GameItem>::UpdateGame(dt);
  // The bar stands still while the finger draws. A distance of 0, which DistanceToGirl gives when
  // a part is missing, must not reach the division below.
  if (!isGameStarted || isTouchDown || !progressBar || maxDistance <= 0) return;
  // If he began 10 units away and 4 are left, the bar gets 1 - 4 / 10 = 0.6.
  progressBar->SetProgress(1 - DistanceToGirl() / maxDistance);
}

float Game::DistanceToGirl() const {
  if (!girlAnimator || !character || !character->legs) return 0;
  // Only x counts, so height gained on the way is no progress, and the girl has to stand at the
  // greater x for the bar to move.
  return girlAnimator->transform().position().x - character->legs->transform().position().x;
}

void Game::TriggerWin() {
  if (HasEnd()) return;
  if (character) character->TriggerWin();
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(SoundIDs::SFX_GIRL_HAPPY_AH_1, SoundIDs::SFX_GIRL_HAPPY_OOH_4);
  if (girlHandler) girlHandler->SetFace(FaceID::HAPPY);
  if (girlAnimator) girlAnimator->SetTrigger("win");
  // From here on UpdateGame leaves the bar alone, so the full value set below stays, and no new
  // stroke can begin.
  isGameStarted = false;
  if (pHeart) pHeart->Play(true);
  SetWin();
  if (progressBar) progressBar->SetProgress(1);
}

void Game::TriggerTutorial() {
  if (tutorial) tutorial->TriggerTutorial();
}

glm::vec3 Game::StrokePoint(const glm::vec3& worldPoint) const {
  return dummyTransform ? dummyTransform->InverseTransformPoint(worldPoint) : worldPoint;
}

void Game::OnPointerDown(engine::PointerEventData& eventData) {
  if (!isGameStarted || !IsFirstFinger(eventData)) return;
  // Every movement of the finger counts, not only those past a drag threshold.
  eventData.useDragThreshold = false;
  isTouchDown = true;
  points.clear();
  // With the frame moved to the finger, the press point is its origin, which is why the first
  // stored point is zero.
  if (dummyTransform) dummyTransform->SetPosition(eventData.pointerPressRaycast.worldPosition);
  lastPos = glm::vec3(0);
  points.push_back(lastPos);
  pointCount = 1;
  saveTimeScale = engine::Time::timeScale();
  if (tutorial) tutorial->Dismiss();
}

void Game::OnPointerEnter(engine::PointerEventData& eventData) {
  // Coming back lets an interrupted stroke go on. With no stroke open, the pointCount test in
  // OnDrag still refuses points.
  if (isGameStarted && IsFirstFinger(eventData)) isTouchDown = true;
}

void Game::OnPointerExit(engine::PointerEventData& eventData) {
  if (isGameStarted && IsFirstFinger(eventData)) isTouchDown = false;
}

void Game::OnDrag(engine::PointerEventData& eventData) {
  if (!isTouchDown || !IsFirstFinger(eventData) || pointCount == 0) return;
  const glm::vec3 p = StrokePoint(eventData.pointerCurrentRaycast.worldPosition);
  // Measured from the last stored point, not from the last event, so a slow curve adds up until it
  // passes MIN_ANGLE.
  const glm::vec3 v = p - lastPos;
  if (pointCount < 2) {
    // A finger that has not moved yet gives no direction to follow.
    if (v != glm::vec3(0)) AddStrokePoint(p, v);
  } else if (AngleBetween(lastDirection, v) > MIN_ANGLE) {
    AddStrokePoint(p, v);
    // The 201st point ends the stroke with the finger still down. ClearLine sets pointCount to
    // zero, so the later release does not build the legs twice.
    if (pointCount > MAX_POINTS) {
      GenerateMeshes();
      ClearLine();
      isTouchDown = false;
      RestoreTimeScale();
    }
  } else if (lineRenderer && pointCount > 0) {
    // A straight continuation: the line's end follows the finger without a new point.
    lineRenderer->SetPosition(pointCount - 1, p);
  }
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

void Game::AddStrokePoint(const glm::vec3& point, const glm::vec3& direction) {
  lastDirection = direction;
  lastPos = point;
  points.push_back(point);
  ++pointCount;
  UpdateLine();
}

void Game::OnPointerUp(engine::PointerEventData& eventData) {
  if (!isGameStarted || !IsFirstFinger(eventData) || pointCount == 0) return;
  isTouchDown = false;
  if (pointCount > 1) {
    // The legs take the stroke as the line shows it, its straight tail included.
    if (lineRenderer && lineRenderer->positionCount() == pointCount)
      points[static_cast<size_t>(pointCount - 1)] = lineRenderer->GetPosition(pointCount - 1);
    // The tail has been copied by now, so a long straight stroke, which stores only two points, is
    // judged by its full length.
    if (pointCount == 2 && glm::distance(points[0], points[1]) < MIN_STROKE_LENGTH) return;
    GenerateMeshes();
    ClearLine();
  }
  RestoreTimeScale();
}

void Game::RestoreTimeScale() {
  // The saved scale is used once and then zeroed, so a second call changes nothing.
  if (saveTimeScale > 0) engine::Time::SetTimeScale(saveTimeScale);
  saveTimeScale = 0;
}

void Game::GenerateMeshes() {
  if (character) character->UpdateMesh(points);
}

void Game::UpdateLine() {
  if (!lineRenderer) return;
  // Writes the stored points afresh, so an end that OnDrag had stretched returns to its stored
  // place before the new point follows it.
  lineRenderer->SetPositions(std::vector<glm::vec3>(points.begin(), points.begin() + pointCount));
}

void Game::ClearLine() {
  if (lineRenderer) lineRenderer->SetPositionCount(0);
  // The points themselves stay until the next press; the zero count is what closes the stroke.
  pointCount = 0;
}

}  // namespace LegDrawGame
