/*
 * Runs the tutorial hand as a state machine: SetState does the work of entering a state, and
 * Update advances the current one each frame. A triggered pass goes through FADE_IN, PLAYING,
 * FADE_OUT and WAIT, then back to FADE_IN. The fades and the pause share one ticker, so entering
 * any of them resets it. Movement ends a pass by returning an unchanged position, which Update
 * takes as the signal to fade out.
 */
#include "gameplay/HandTutorialPath.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/Logger.h"

OSTRAK_REGISTER(HandTutorialPath, "HandTutorialPath") {
  type.Base<engine::Component>();
  type.Field("displayTransform", &HandTutorialPath::displayTransform);
  type.Field("handDisplay", &HandTutorialPath::handDisplay);
  type.Field("pointsRoot", &HandTutorialPath::pointsRoot);
  type.Field("waitTime", &HandTutorialPath::waitTime);
  type.Field("baseSpeed", &HandTutorialPath::baseSpeed);
}

namespace {
// Two path points at one place would make the segment speed infinite.
constexpr float kShortestHandSegment = 1e-6f;

glm::vec3 EaseOutQuad(const glm::vec3& a, const glm::vec3& b, float t) {
  return {engine::Mathf::EaseOutQuad(a.x, b.x, t), engine::Mathf::EaseOutQuad(a.y, b.y, t),
          engine::Mathf::EaseOutQuad(a.z, b.z, t)};
}
}  // namespace

void HandTutorialPath::Awake() { Initialise(); }

void HandTutorialPath::Initialise() {
  if (initialised_) return;
  // Set before any other work so that set-up runs once: if a trigger came first, a later Awake
  // must not hide the hand again.
  initialised_ = true;
  if (!handDisplay) {
    Ostrak::Logger::Error("The tutorial hand has no sprite", "[HandTutorialPath]", &sceneObject());
    return;
  }
  if (!displayTransform) displayTransform = &handDisplay->transform();
  // Taken before the first fade, because every later tint is this colour with its alpha replaced.
  displayColor = handDisplay->color();
  SetState(STATE::HIDE);
  points.clear();
  if (pointsRoot)
    for (const engine::Transform* point : pointsRoot->children()) points.push_back(point->localPosition());
  pointCount = static_cast<int>(points.size());
}

void HandTutorialPath::TriggerTutorial() {
  Initialise();
  SetState(STATE::SHOW);
}

void HandTutorialPath::Dismiss() {
  Initialise();
  SetState(STATE::HIDE);
}

engine::Transform* HandTutorialPath::Hand() const { return handDisplay ? &handDisplay->transform() : nullptr; }

void HandTutorialPath::SetState(STATE newState) {
  if (newState == state) return;
  // Stored before the switch because some cases enter a further state at once; that nested call
  // then has the last word. SHOW therefore never lasts, and a new trigger is not stopped by the
  // same-state check above.
  state = newState;
  switch (state) {
    case STATE::HIDE:
      if (displayTransform) displayTransform->sceneObject().SetActive(false);
      break;
    case STATE::SHOW:
      SetState(STATE::FADE_IN);
      break;
    case STATE::FADE_IN:
      if (pointCount == 0 || !Hand()) break;
      Hand()->SetLocalPosition(points.front());
      if (displayTransform && !displayTransform->sceneObject().activeSelf())
        displayTransform->sceneObject().SetActive(true);
      // Fully transparent until the first fade step, so the scale left from before is not seen.
      handDisplay->SetColor(displayColor.WithAlpha(0));
      StartFade(2, 1, 0, 1, STATE::PLAYING);
      break;
    case STATE::FADE_OUT:
      StartFade(1, 2, 1, 0, STATE::WAIT);
      break;
    case STATE::PLAYING:
      currentIndex = 0;
      deltaTicker = segmentTicker = delta = oldDelta = 0;
      speed = baseSpeed;
      // With a single point there is no segment to travel, so the hand goes straight from fading
      // in to fading out.
      if (!MoveToNextDestination()) SetState(STATE::FADE_OUT);
      break;
    case STATE::WAIT:
      ticker = 0;
      break;
    case STATE::NONE:
      break;
  }
}

void HandTutorialPath::StartFade(float fromScale, float toScale, float fromAlpha, float toAlpha, STATE then) {
  ticker = 0;
  startScale = fromScale;
  nextScale = toScale;
  startAlpha = fromAlpha;
  nextAlpha = toAlpha;
  nextState = then;
}

void HandTutorialPath::ApplyLook(float alpha, float scale) {
  handDisplay->SetColor(displayColor.WithAlpha(alpha));
  handDisplay->transform().SetLocalScale(glm::vec3(scale));
}

bool HandTutorialPath::MoveToNextDestination() {
  if (pointCount < 2) return false;
  ++currentIndex;
  if (currentIndex >= pointCount) return false;
  startPos = points[currentIndex - 1];
  nextPos = points[currentIndex];
  // Dividing by the length makes long segments take longer. The rate is recomputed for each
  // segment, so baseSpeed sets the pace along the whole path.
  speed = baseSpeed / std::max(glm::distance(startPos, nextPos), kShortestHandSegment);
  return true;
}

void HandTutorialPath::Update() {
  // A hand without points is never shown.
  if (pointCount == 0 || !handDisplay) return;
  const float dt = engine::Time::deltaTime();
  switch (state) {
    case STATE::FADE_IN:
    case STATE::FADE_OUT:
      UpdateFade(dt);
      break;
    case STATE::WAIT:
      // Reaching the end of the pause is enough: with no pause at all the hand starts over at once.
      if (ticker < waitTime) ticker += dt;
      if (ticker >= waitTime) SetState(STATE::FADE_IN);
      break;
    case STATE::PLAYING: {
      engine::Transform& hand = handDisplay->transform();
      const glm::vec3 current = hand.localPosition();
      const glm::vec3 next = GetPosition(dt, current);
      if (next != current)
        hand.SetLocalPosition(next);
      else
        SetState(STATE::FADE_OUT);
      break;
    }
    default:
      break;
  }
}

void HandTutorialPath::UpdateFade(float dt) {
  if (ticker >= FADE_TIMER) return;
  const float unclamped = ticker + dt;
  // Clamping makes the last step land exactly on the target look: with frames of 0.1 s the ticker
  // goes 0.1, 0.2, 0.25, and t ends at 1.
  ticker = std::min(unclamped, FADE_TIMER);
  const float t = ticker / FADE_TIMER;
  ApplyLook(engine::Mathf::EaseOutQuad(startAlpha, nextAlpha, t), engine::Mathf::EaseOutQuad(startScale, nextScale, t));
  // Comes after ApplyLook because the next state may start another fade, which overwrites the
  // start and target values.
  if (unclamped >= FADE_TIMER) SetState(nextState);
}

glm::vec3 HandTutorialPath::GetPosition(float dt, const glm::vec3& current) {
  if (pointCount == 1) return points.front();
  if (pointCount == 0 || deltaTicker >= 1) return current;
  deltaTicker += speed * dt;
  delta = std::min(deltaTicker, 1.f);
  // Each segment takes up 1 / pointCount of the path progress. With 4 points, baseSpeed 1 and a
  // segment 2 long, speed is 0.5; a 0.1 s frame adds 0.05 to delta and 0.2 here, so the segment
  // takes 0.5 s.
  segmentTicker = std::max(0.f, segmentTicker + (delta - oldDelta) * static_cast<float>(pointCount));
  oldDelta = delta;
  // Progress beyond the end of a segment carries into the next, so a long frame can pass several
  // points. When no segment is left, the unchanged position ends the pass.
  while (segmentTicker >= 1) {
    if (!MoveToNextDestination()) return current;
    segmentTicker -= 1;
  }
  if (deltaTicker >= 1) deltaTicker -= 1;
  return EaseOutQuad(startPos, nextPos, segmentTicker);
}
