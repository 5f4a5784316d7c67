// Animation curves reach the visible side by name: "alpha" fades a canvas group (else the graphic)
// and "color" with its components tints graphics and sprites.
#include <gtest/gtest.h>

#include "engine/animation/AnimatedProperties.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

using testing::HeadlessScene;

class AnimatedVisuals : public HeadlessScene {};

TEST_F(AnimatedVisuals, AlphaFadesTheGroupElseTheGraphic) {
  Image& logo = Cover("Logo", MakeCanvas().transform());
  SceneObject& object = logo.sceneObject();
  const auto alpha = AnimatedProperties::Resolve("alpha");
  ASSERT_TRUE(alpha);
  alpha.property->set(object, glm::vec4(0.25f));
  EXPECT_EQ(logo.alpha(), 0.25f);
  auto* group = object.AddComponent<CanvasGroup>();
  alpha.property->set(object, glm::vec4(0.5f));
  EXPECT_EQ(group->alpha(), 0.5f);
  EXPECT_EQ(logo.alpha(), 0.25f);
  EXPECT_EQ(alpha.property->get(object).x, 0.5f);
}

TEST_F(AnimatedVisuals, ColourComponentsTintSprites) {
  SceneObject& hand = *SceneObject::Create("Hand");
  auto* sprite = hand.AddComponent<SpriteRenderer>();
  const auto red = AnimatedProperties::Resolve("color.r");
  ASSERT_TRUE(red);
  EXPECT_EQ(red.component, 0);
  glm::vec4 value = red.property->get(hand);
  value[red.component] = 0.2f;
  red.property->set(hand, value);
  EXPECT_EQ(sprite->color(), (Color{0.2f, 1, 1, 1}));
}

}  // namespace
}  // namespace engine
