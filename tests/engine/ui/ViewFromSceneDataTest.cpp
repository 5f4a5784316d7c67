// A view written as scene data, as view templates are: every UI component is read by its field
// names, references between them resolve by id, and the result lays out and takes touches.
#include <gtest/gtest.h>

#include "engine/core/ObjectTree.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

using testing::HeadlessScene;

// The numbers in "worldCamera", "content" and the click's "target" are node ids, so changing an id
// means changing them too. Enum fields are plain numbers; the first test ties renderMode 1 to
// ScreenSpaceCamera, movementType 2 to Clamped, alignment 4 to MiddleCenter and image type 1 to
// Sliced.
constexpr const char* kView = R"([
  {"id": 1, "name": "UI Camera", "components": [{"type": "Camera", "fields": {"orthographic": true, "depth": 10,
      "clearFlags": 3, "cullingMask": ["UI"]}}]},
  {"id": 2, "name": "Languages", "layer": "UI", "components": [
    {"type": "Canvas", "fields": {"renderMode": 1, "worldCamera": 1, "planeDistance": 50, "sortingOrder": 2}},
    {"type": "CanvasGroup", "fields": {"alpha": 1, "blocksRaycasts": true}}], "children": [
    {"id": 3, "name": "Title", "layer": "UI", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
          "anchoredPosition": [0, -100], "sizeDelta": [-100, 200]}},
      {"type": "Text", "fields": {"text": "Languages", "fontSize": 80, "alignment": 4, "color": "#402040"}}]},
    {"id": 4, "name": "List", "layer": "UI", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, -600]}},
      {"type": "Image", "fields": {"color": [1, 1, 1, 0.1]}},
      {"type": "RectMask"},
      {"type": "ScrollRect", "fields": {"content": 5, "movementType": 2}}], "children": [
      {"id": 5, "name": "Content", "layer": "UI", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}},
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 20, "padding": [40, 40, 40, 40], "fitContentHeight": true}}],
       "children": [
        {"id": 6, "name": "English", "layer": "UI", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [0, 160]}},
          {"type": "Image", "fields": {"sprite": "Builtin/RoundedRect", "type": 1, "color": "#5AB4FF"}},
          {"type": "Button", "fields": {"onClick": [{"target": 2, "method": "SetActive", "argument": false}]}}]}]}]}]}
])";

class ViewFromSceneData : public HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    // The data has two root nodes, so roots[0] is the camera and roots[1] the view; the tests rely
    // on that order.
    roots = BuildObjects(world.CreateScene("Boot"), Json::parse(kView), nullptr, "view");
  }
  std::vector<SceneObject*> roots;
};

TEST_F(ViewFromSceneData, ComponentsAndReferencesAreRead) {
  SceneObject& view = *roots[1];
  auto* canvas = view.GetComponent<Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->renderMode(), CanvasRenderMode::ScreenSpaceCamera);
  // The field names node 1, and the reference resolves to the Camera component on it, not to the
  // object.
  EXPECT_EQ(canvas->worldCamera(), roots[0]->GetComponent<Camera>());
  // The layer name "UI" in the mask becomes a bit: layer 5, so 1 << 5 = 32.
  EXPECT_EQ(roots[0]->GetComponent<Camera>()->cullingMask().value, 1u << 5);
  auto* scroll = view.transform().Find("List")->sceneObject().GetComponent<ScrollRect>();
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->content(), view.transform().Find("List/Content")->sceneObject().GetComponent<RectTransform>());
  EXPECT_EQ(scroll->movementType(), ScrollMovement::Clamped);
  auto* title = view.transform().Find("Title")->sceneObject().GetComponent<Text>();
  EXPECT_EQ(title->text(), "Languages");
  EXPECT_EQ(title->alignment(), TextAlignment::MiddleCenter);
  auto* english = view.transform().Find("List/Content/English")->sceneObject().GetComponent<Image>();
  EXPECT_EQ(english->sprite(), Sprite::Builtin("RoundedRect"));
  EXPECT_EQ(english->type(), ImageType::Sliced);
}

TEST_F(ViewFromSceneData, CameraCanvasLaysOutAndTakesTouches) {
  // Sizes are read after frames have run, since the content's height is worked out from its
  // children; the data gives it as 0.
  RunFrames();
  SceneObject& view = *roots[1];
  const RectTransform& content = *view.transform().Find("List/Content")->sceneObject().GetComponent<RectTransform>();
  // Padding above, one row of 160 and padding below. The spacing of 20 adds nothing, as there is
  // no second row.
  EXPECT_NEAR(content.rect().height, 40 + 160 + 40, 1e-3f);
  // The English button sits 40 below the list's top (which is 300 below the screen's top).
  const RectTransform& english =
      *view.transform().Find("List/Content/English")->sceneObject().GetComponent<RectTransform>();
  const Canvas& canvas = *view.GetComponent<Canvas>();
  // Corner 1 is the upper left one. The list is 600 shorter than the canvas and centred, so its
  // top is at 2340 - 300 = 2040; the padding of 40 puts the button's top at 2000 and its left edge
  // at 40.
  const glm::vec3 topLeft = canvas.WorldToScreen(english.GetWorldCorners()[1]);
  EXPECT_NEAR(topLeft.x, 40, 0.05f);
  EXPECT_NEAR(topLeft.y, 2340 - 300 - 40, 0.05f);
  // 80 is half of the button's height, so the tap lands at y 1920, its middle. The click calls
  // SetActive(false) on node 2, the view object itself and not a component on it.
  Tap(540, 2340 - 300 - 40 - 80);
  EXPECT_FALSE(view.activeSelf());
}

}  // namespace
}  // namespace engine
