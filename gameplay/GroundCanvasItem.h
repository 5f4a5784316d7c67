#pragma once
// The ground canvas as an item of a path-drawing game (see GroundCanvas.h): set up when the level
// is made, painting from the game's start and clearing every frame again after its end. Each kind
// declares `class DrawCanvas final : public GroundCanvasItem<GameItem>` and registers the scene's
// fields with RegisterGroundCanvasFields<DrawCanvas>(type).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "gameplay/GroundCanvas.h"
#include "sdk/Logger.h"

namespace engine {
class Camera;
class Renderer;
class SceneObject;
class Texture;
}  // namespace engine

template <class Item>
class GroundCanvasItem : public Item {
 public:
  // Scene.
  engine::Ref<engine::Camera> canvasCamera;
  // Holds the stamp's mesh, material (its main texture is the brush) and layer; kept inactive.
  engine::Ref<engine::SceneObject> brushObj;
  float maxBrushDistance = 0.001f;
  engine::Ref<engine::Renderer> drawCanvasRenderer;
  std::shared_ptr<engine::Texture> clearTexture;

  GroundCanvas canvas;

  void Awake() override {
    Item::Awake();
    if (const engine::Status prepared =
            canvas.Prepare(brushObj.get(), canvasCamera, drawCanvasRenderer.get(), clearTexture);
        !prepared)
      Ostrak::Logger::Error("The ground canvas cannot paint: " + prepared.error(), LogTag(), &this->sceneObject());
  }
  void BeginGame() override {
    Item::BeginGame();
    canvas.Begin();
  }
  void EndGame() override {
    Item::EndGame();
    canvas.End();
  }

  void SetPathColor(const engine::Color& color) { canvas.SetPathColor(color); }
  void Draw(const glm::vec3& from, const glm::vec3& to) { canvas.Draw(from, to, maxBrushDistance); }
  void Clear() { canvas.Clear(); }

 protected:
  GroundCanvasItem() = default;
  virtual const char* LogTag() const = 0;
};

template <class Canvas, class Builder>
void RegisterGroundCanvasFields(Builder& type) {
  type.template Field<engine::Ref<engine::Camera>>("canvasCamera", &Canvas::canvasCamera);
  type.template Field<engine::Ref<engine::SceneObject>>("brushObj", &Canvas::brushObj);
  type.template Field<float>("maxBrushDistance", &Canvas::maxBrushDistance);
  type.template Field<engine::Ref<engine::Renderer>>("drawCanvasRenderer", &Canvas::drawCanvasRenderer);
  type.template Field<std::shared_ptr<engine::Texture>>("clearTexture", &Canvas::clearTexture);
}
