/*
 * Turns touches on a pin into one outward slide. BeginGame fixes the start, axis and end that the
 * rest works from, so it has to run before any input. Touches count only while the pin is ACTIVE;
 * a tap, a lifted finger or a long enough drag leads to StartPull, UpdateGame then moves the pin,
 * and reaching DONE makes the Game have everyone look around. Nothing here leads back from DONE.
 */
#include "minigames/PinPullGame/Pin.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/FingerPlane.h"
#include "gameplay/RandomSound.h"
#include "minigames/PinPullGame/Game.h"
#include "ui/HapticFeedback.h"

namespace PinPullGame::V2 {

OSTRAK_REGISTER(Pin, "PinPullGame.V2.Pin") {
  type.Base<GameItem>();
  type.Field("pullDirection", &Pin::pullDirection);
  type.Field("distance", &Pin::distance);
  type.Field("knot", &Pin::knot);
  type.Field("knotColors", &Pin::knotColors);
  type.Field("startPin", &Pin::startPin);
  type.Field("middlePin", &Pin::middlePin);
  type.Field("endPin", &Pin::endPin);
  type.Field("isAutoRun", &Pin::isAutoRun);
}

namespace {

// Unit vectors, so a dot product with a drag gives a length in world units. DOWN takes the default
// branch.
glm::vec3 AxisOf(Pin::DIRECTION pull) {
  switch (pull) {
    case Pin::DIRECTION::RIGHT:
      return {1, 0, 0};
    case Pin::DIRECTION::LEFT:
      return {-1, 0, 0};
    case Pin::DIRECTION::UP:
      return {0, 1, 0};
    default:
      return {0, -1, 0};
  }
}

}  // namespace

void Pin::BeginGame() {
  GameItem::BeginGame();
  defaultPos = transform().position();
  direction = AxisOf(pullDirection);
  // A LEFT pin at x = 2 with distance 5 ends at x = -3.
  destinationPos = defaultPos + direction * distance;
  knotMaterial = knot ? knot->material() : nullptr;
}

void Pin::SetState(STATE newState) {
  // Setting the same state again does nothing, so a slide's ticker is not restarted and DONE does
  // not set off a second look.
  if (newState == state) return;
  state = newState;
  switch (state) {
    case STATE::ACTIVE:
    case STATE::LOCKED:
      ShowKnotColor(state);
      break;
    case STATE::DONE:
      ShowKnotColor(state);
      if (Game* owner = game.get()) owner->TriggerPinAction();
      break;
    case STATE::RUNNING:
      ticker = 0;
      HapticFeedback::Generate(UIFeedbackType::ImpactLight);
      PlayOneOf({SoundIDs::SFX_WHOOSH_1, SoundIDs::SFX_WHOOSH_2});
      if (Game* owner = game.get()) owner->DismissTutorial();
      break;
  }
}

void Pin::ShowKnotColor(STATE colorOf) {
  // The state's number is the index: ACTIVE 0, LOCKED 1, DONE 2. RUNNING is not passed in, so a
  // sliding pin keeps its colour, and a list that is too short leaves the colour as it was.
  const auto index = static_cast<size_t>(colorOf);
  if (knotMaterial && index < knotColors.size()) knotMaterial->SetColor("_Color", knotColors[index]);
}

void Pin::UpdateGame(float dt) {
  if (state != STATE::RUNNING) return;
  bool arrived = false;
  if (ticker < MOVE_TIMER) ticker += dt;
  if (ticker >= MOVE_TIMER) {
    // Held at the limit so t ends at exactly 1: a ticker of 0.49 plus a step of 0.02 gives 0.51,
    // which becomes 0.5.
    ticker = MOVE_TIMER;
    arrived = true;
  }
  const float t = ticker / MOVE_TIMER;
  transform().SetPosition({engine::Mathf::EaseOutQuad(defaultPos.x, destinationPos.x, t),
                           engine::Mathf::EaseOutQuad(defaultPos.y, destinationPos.y, t),
                           engine::Mathf::EaseOutQuad(defaultPos.z, destinationPos.z, t)});
  // Out of the way before anyone looks.
  if (arrived) SetState(STATE::DONE);
}

void Pin::StartPull() {
  currentPos = transform().position();
  SetState(STATE::RUNNING);
}

void Pin::OnPointerDown(engine::PointerEventData& data) {
  if (state != STATE::ACTIVE) return;
  // Set only by a press on a free pin, so a press made while it was locked cannot turn into a drag
  // after the unlock.
  isTouchDown = true;
  startPosition = data.pointerPressRaycast.worldPosition;
}

glm::vec3 Pin::FingerPoint(const engine::PointerEventData& data) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return data.pointerCurrentRaycast.worldPosition;
  // The plane faces z and passes through the pressed point. If the finger's ray misses it,
  // startPosition comes back, the drag is zero and the pin rests at defaultPos.
  return FingerOnPlane(*camera, data.position, {startPosition, {0, 0, 1}}).value_or(startPosition);
}

// Only pulling outwards moves the pin: the drag's share along the pull direction, up to the whole
// distance.
void Pin::OnDrag(engine::PointerEventData& data) {
  if (state != STATE::ACTIVE || !isTouchDown) return;
  const glm::vec3 drag = FingerPoint(data) - startPosition;
  // For a RIGHT pin a drag of (0.06, 0.3) counts as 0.06: the pin follows but is not yet pulled,
  // which takes 0.1. distance must not be negative, since std::clamp needs its bounds in order.
  const float displacement = std::clamp(glm::dot(drag, direction), 0.f, distance);
  if (displacement <= 0) {
    transform().SetPosition(defaultPos);
    return;
  }
  transform().SetPosition(defaultPos + direction * displacement);
  if (displacement >= MAX_DISTANCE) StartPull();
}

void Pin::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (state != STATE::ACTIVE || !isTouchDown) return;
  isTouchDown = false;
  // Lifting the finger pulls the pin however short the drag was.
  StartPull();
}

void Pin::OnClick(engine::PointerEventData& /*data*/) {
  // A click that follows the finger's lift finds the pin already RUNNING and is ignored.
  if (state != STATE::ACTIVE) return;
  StartPull();
}

}  // namespace PinPullGame::V2
