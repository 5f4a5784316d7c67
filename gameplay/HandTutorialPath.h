#pragma once
// The tutorial hand: traces the children of pointsRoot in order, over and over, until dismissed.
// A pass fades in at the first point (shrinking from double size), travels point to point with
// each segment easing out, fades out at the last point (growing to double size), then waits. The
// hand sprite and the points root share one local frame in the scene.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class HandTutorialPath final : public engine::Component {
  OSTRAK_OBJECT(HandTutorialPath)

 public:
  enum class STATE : std::int32_t { NONE = 0, HIDE = 1, SHOW = 2, FADE_IN = 3, FADE_OUT = 4, PLAYING = 5, WAIT = 6 };

  static constexpr float FADE_TIMER = 0.25f;

  // The node shown and hidden; the hand sprite's own node when the scene leaves it empty.
  engine::Ref<engine::Transform> displayTransform;
  engine::Ref<engine::SpriteRenderer> handDisplay;
  engine::Ref<engine::Transform> pointsRoot;
  float waitTime = 0.5f;  // pause between two passes
  float baseSpeed = 1;
  std::vector<glm::vec3> points;
  float ticker = 0;
  STATE state = STATE::NONE;
  STATE nextState = STATE::NONE;
  glm::vec3 startPos{0};
  glm::vec3 nextPos{0};
  int currentIndex = 0;
  int pointCount = 0;
  float deltaTicker = 0;    // progress over the whole path, 0 to 1
  float segmentTicker = 0;  // progress within the current segment, 0 to 1
  float delta = 0;
  float oldDelta = 0;
  float speed = 1;  // whole-path progress per second
  engine::Color displayColor;
  float startScale = 1, nextScale = 1, startAlpha = 1, nextAlpha = 1;

  void Awake() override;
  void Update() override;

  // Starts a pass from the beginning, whatever the hand was doing.
  void TriggerTutorial();
  void Resume() { TriggerTutorial(); }
  void Dismiss();

  void SetState(STATE newState);
  // The hand's position this frame; the current one once the pass has run out of segments.
  glm::vec3 GetPosition(float dt, const glm::vec3& current);

 private:
  // The scene may keep the hand inactive until a level triggers it, so set-up also runs then.
  void Initialise();
  bool MoveToNextDestination();
  void StartFade(float fromScale, float toScale, float fromAlpha, float toAlpha, STATE then);
  void UpdateFade(float dt);
  void ApplyLook(float alpha, float scale);
  engine::Transform* Hand() const;

  bool initialised_ = false;
};
