#pragma once
// The controller of a draw escape level: after a second to look at the level, the player draws
// lines with a finger; each finished line becomes solid, and the first one sets the guy walking.
// He wins when he touches the goal beside the girl and loses in a dead zone. A line cannot be
// drawn through level geometry: it ends where the drawing tip meets it, and a drag that goes on
// past the obstacle starts a new line on its far side.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/Game.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "minigames/DrawEscapseGame/GameItem.h"

class CharacterModel;
class HandTutorialPath;

namespace engine {
class Animator;
class LineRenderer;
class ParticleSystem;
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace DrawEscapseGame {

class Character;

class Game final : public ::BaseGame::Game<Game, GameItem>,
                   public engine::IPointerDownHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
  OSTRAK_OBJECT(Game)

 public:
  enum class STATE { PREPARE = 0, PLAYING = 1, RESULT = 2 };

  static constexpr float PREPARE_TIME = 1.0f;

  // Scene.
  engine::Ref<Character> guy;
  engine::Ref<engine::Animator> girl;
  engine::Ref<CharacterModel> girlHandler;
  engine::Ref<engine::ParticleSystem> pHeart;
  // Shows the line being drawn, in world space.
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Color brushColor{0, 0, 0, 1};
  // Copied for every finished line; its layer is "Brush". An edge collider it carries is the one
  // the line gets (its radius and friction set in the scene); otherwise the line gets a plain one.
  std::shared_ptr<engine::Template> predefinedMeshObj;
  // The drawing tip: a small kinematic trigger with a PointerItem that follows the finger.
  engine::Ref<engine::Transform> pointerObj;
  engine::Ref<HandTutorialPath> tutorial;

  bool canDraw = false;
  std::vector<glm::vec3> positions;
  float ticker = 0;
  STATE state = STATE::PREPARE;
  bool shouldMoving = false;

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // Reported by the drawing tip.
  void OnPointerEnterObstacle();
  void OnPointerExitObstacle();

  // Reported by the guy.
  void HitObstacle();
  void Win();

  // The solid lines laid so far, oldest first.
  const std::vector<engine::Ref<engine::SceneObject>>& lines() const { return lines_; }

 private:
  void RedrawLine();
  void MakeSolidLine();
  void StartGuy();
  // Ends the stroke in progress: the points drawn so far become a line when there are enough.
  void FinishStroke(size_t minimumPoints);

  // A press that began while drawing was allowed is held: the tip follows it.
  bool pressHeld_ = false;
  std::vector<engine::Ref<engine::SceneObject>> lines_;
};

}  // namespace DrawEscapseGame
