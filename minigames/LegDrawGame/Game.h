#pragma once
// The controller of a leg-drawing level: the player draws a shape anywhere on the screen and it
// becomes the two legs of the climber, who wheels on them over the ground towards the girl. Drawing
// again swaps the legs while he keeps going. The level is won when a leg reaches the goal zone by
// the girl; nothing loses it. The progress bar shows how much of the way he has come.
#include <vector>

#include <glm/glm.hpp>

#include "core/Game.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "minigames/LegDrawGame/GameItem.h"

class CharacterModel;
class HandTutorialPath;
class ProgressBarHorizontal;

namespace engine {
class Animator;
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace LegDrawGame {

class Character;

class Game final : public ::BaseGame::Game<Game, GameItem>,
                   public engine::IPointerDownHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
  OSTRAK_OBJECT(Game)

 public:
  // The turn, in radians, a finger must make before another stroke point is stored.
  static constexpr float MIN_ANGLE = 0.008726646f;
  // A stroke ends by itself once it has stored more points than this.
  static constexpr int MAX_POINTS = 200;
  static constexpr float GRAVITY = -15;
  // A two-point stroke shorter than this is a slip of the finger, not legs.
  static constexpr float MIN_STROKE_LENGTH = 0.5f;

  // Scene.
  engine::Ref<ProgressBarHorizontal> progressBar;
  // Shows the stroke while it is drawn; its node is the stroke's frame.
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<Character> character;
  // The girl's place is the goal the progress bar measures towards.
  engine::Ref<engine::Animator> girlAnimator;
  engine::Ref<engine::ParticleSystem> pHeart;
  engine::Ref<HandTutorialPath> tutorial;

  engine::Ref<CharacterModel> girlHandler;
  // The stroke, in the frame of dummyTransform.
  std::vector<glm::vec3> points;
  bool isTouchDown = false;
  glm::vec3 lastPos{0};
  glm::vec3 lastDirection{0};
  int pointCount = 0;
  engine::Ref<engine::Transform> dummyTransform;
  bool isGameStarted = false;
  glm::vec3 saveGravity{0};
  float maxDistance = 0;
  // The engine's time scale when the stroke began; above 0 while a stroke is in progress.
  float saveTimeScale = 0;

  void Start() override;
  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void TriggerWin();
  void TriggerTutorial();
  void UpdateLine();
  void ClearLine();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  void AddStrokePoint(const glm::vec3& point, const glm::vec3& direction);
  void GenerateMeshes();
  void RestoreTimeScale();
  glm::vec3 StrokePoint(const glm::vec3& worldPoint) const;
  float DistanceToGirl() const;

  // The level's gravity is only undone by a level that set it.
  bool gravitySaved_ = false;
};

}  // namespace LegDrawGame
