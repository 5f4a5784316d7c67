#pragma once
// A headless world with the graphics runtime (null device, input, pointer events, tweens) and
// small builders for UI trees, shared by the UI and input tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/app/GraphicsRuntime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class HeadlessScene : public ::testing::Test {
 protected:
  void SetUp() override {
    CommandLine options;
    options.headless = true;
    auto started = StartGraphics(world, options);
    ASSERT_TRUE(started) << started.error();
    graphics = std::move(started).value();
  }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) world.RunFrame(1.0 / 60);
  }

  Canvas& MakeCanvas(int sortingOrder = 0) {
    SceneObject& object = *SceneObject::Create("Canvas");
    auto* canvas = object.AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return *canvas;
  }

  static RectTransform& Element(const std::string& name, Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    SceneObject& object = *SceneObject::Create(name);
    object.transform().SetParent(&parent, false);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    rect.SetPivot(pivot);
    return rect;
  }

  // A plain image that takes rays over the whole of its parent.
  static Image& Cover(const std::string& name, Transform& parent) {
    RectTransform& rect = Element(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    return *rect.sceneObject().AddComponent<Image>();
  }

  // Plays a script of JSON lines from the next frame on.
  void Play(const std::string& lines) {
    auto script = InputScript::Parse(lines);
    ASSERT_TRUE(script) << script.error();
    graphics->input().PlayScript(std::move(script).value(), Time::frameCount());
  }

  // A tap (down one frame, up the next) at a point of the reference screen.
  void Tap(float x, float y) {
    Play(R"({"frame": 1, "id": 0, "phase": "began", "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
         "}\n" + R"({"frame": 2, "id": 0, "phase": "ended"})");
    RunFrames(3);
  }

  World world;
  std::unique_ptr<GraphicsRuntime> graphics;
};

}  // namespace engine::testing
