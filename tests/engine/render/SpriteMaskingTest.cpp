// Sprite masks and masked sprites as the pipeline hands them to the device: masks first, one
// stencil bit per range of sorting orders, masked sprites testing the bits of the masks that reach
// them; and sprite renderers drawn simple, sliced or tiled around their pivot.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteMaskPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/RecordingDevice.h"

namespace engine {
namespace {

// Tests sprite masking at two levels. The first tests hand ResolveSpriteMasks hand-made draw
// commands and judge the stencil states it writes into them by working out which stencil values
// would let a draw through. The later ones build a scene with a camera, render it through the
// pipeline into a recording device and look at the draws that arrive there. The resolver changes
// the list in place and moves masks to the front, so the tests find commands by their position
// after the call.
DrawCommand MaskDraw(SpriteMaskRange range) {
  DrawCommand c;
  c.isSpriteMask = true;
  c.maskRange = range;
  return c;
}

DrawCommand SpriteDraw(int order, SpriteMaskInteraction interaction) {
  DrawCommand c;
  c.sortingOrder = order;
  c.maskInteraction = interaction;
  return c;
}

// Whether a draw with this state passes over a stencil value.
bool Passes(const StencilState& s, uint8_t stencil) {
  // Both sides are cut down to the read mask first, as the stencil test does, so bits outside it
  // cannot change the outcome.
  const uint8_t a = s.reference & s.readMask, b = stencil & s.readMask;
  switch (s.compare) {
    case StencilCompare::Always:
      return true;
    case StencilCompare::Equal:
      return a == b;
    case StencilCompare::NotEqual:
      return a != b;
  }
  return false;
}

TEST(SpriteMaskPass, MasksGoFirstAndMaskedSpritesTestTheBitsOfTheMasksThatReachThem) {
  using enum SpriteMaskInteraction;
  // Order 2 lies in the range 0 to 3, while 5 and 7 lie in 5 to 9. Order 5 sits right on the lower
  // end, which counts as inside.
  std::vector<DrawCommand> commands = {SpriteDraw(2, VisibleInsideMask),
                                       SpriteDraw(5, VisibleOutsideMask),
                                       MaskDraw({0, 3}),
                                       SpriteDraw(4, None),
                                       MaskDraw({5, 9}),
                                       MaskDraw({0, 3}),
                                       SpriteDraw(7, VisibleInsideMask)};
  ResolveSpriteMasks(commands);
  ASSERT_EQ(commands.size(), 7u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(commands[static_cast<size_t>(i)].isSpriteMask) << i;
  // Masks of one range share a bit; each writes only its bit and no colour.
  const StencilState first = commands[0].stencil, second = commands[1].stencil, third = commands[2].stencil;
  // The masks keep their order among themselves, so the first and third are the two with the range
  // 0 to 3.
  EXPECT_EQ(first, third);
  EXPECT_NE(first.writeMask, second.writeMask);
  for (const StencilState& s : {first, second}) {
    EXPECT_FALSE(s.writesColor);
    EXPECT_EQ(s.pass, StencilOperation::Replace);
    EXPECT_EQ(s.writeMask & ~kSpriteMaskBits, 0) << "sprite masks keep off the UI masks' bits";
    // Exactly one bit is set, so writing one range's mask leaves the marks of the other range
    // alone.
    EXPECT_EQ(std::popcount(static_cast<unsigned>(s.writeMask)), 1);
  }
  const uint8_t lowRange = first.writeMask, highRange = second.writeMask;

  // After the masks, the others in their sorted order.
  const StencilState inside2 = commands[3].stencil, outside5 = commands[4].stencil, plain = commands[5].stencil,
                     inside7 = commands[6].stencil;
  EXPECT_EQ(commands[3].sortingOrder, 2);
  EXPECT_EQ(commands[6].sortingOrder, 7);
  EXPECT_FALSE(plain.touchesStencil());
  struct Where {
    uint8_t stencil;
    bool inside2, outside5, inside7;
  };
  // Each row gives a stencil value and whether the three masked sprites draw over it. With only
  // the low range's bit set, the sprite at 2 shows, the one at 5 still counts as outside and the
  // one at 7 stays hidden. The value 0x03 must act like 0, as those bits are not the ones these
  // sprites test.
  for (const Where& w :
       {Where{0, false, true, false}, Where{lowRange, true, true, false}, Where{highRange, false, false, true},
        Where{static_cast<uint8_t>(lowRange | highRange), true, false, true}, Where{0x03, false, true, false}}) {
    EXPECT_EQ(Passes(inside2, w.stencil), w.inside2) << int(w.stencil);
    EXPECT_EQ(Passes(outside5, w.stencil), w.outside5) << int(w.stencil);
    EXPECT_EQ(Passes(inside7, w.stencil), w.inside7) << int(w.stencil);
  }
}

TEST(SpriteMaskPass, WithoutAMaskInsideShowsNothingAndOutsideEverything) {
  std::vector<DrawCommand> commands = {SpriteDraw(0, SpriteMaskInteraction::VisibleInsideMask),
                                       SpriteDraw(0, SpriteMaskInteraction::VisibleOutsideMask)};
  ResolveSpriteMasks(commands);
  // No bits, one bit and all bits: without a mask the outcome must not depend on what the stencil
  // buffer holds.
  for (uint8_t stencil : {0, 0x08, 0xff}) {
    EXPECT_FALSE(Passes(commands[0].stencil, stencil));
    EXPECT_TRUE(Passes(commands[1].stencil, stencil));
  }
}

TEST(SpriteMaskPass, RangesBeyondTheBitsShareTheLastOneAndAreReported) {
  std::vector<DrawCommand> commands;
  // Seven separate ranges: 0 to 5, 10 to 15 and so on up to 60 to 65. The masks take positions 0
  // to 6, and the sprites at orders 62 and 2 follow at 7 and 8.
  for (int i = 0; i < 7; ++i) commands.push_back(MaskDraw({i * 10, i * 10 + 5}));
  commands.push_back(SpriteDraw(62, SpriteMaskInteraction::VisibleInsideMask));
  commands.push_back(SpriteDraw(2, SpriteMaskInteraction::VisibleInsideMask));
  ResolveSpriteMasks(commands);
  // The seventh range's sprite still sees its mask's bit; the first range's sprite only its own.
  EXPECT_TRUE(Passes(commands[7].stencil, commands[6].stencil.writeMask));
  EXPECT_FALSE(Passes(commands[8].stencil, commands[6].stencil.writeMask));
  EXPECT_TRUE(Passes(commands[8].stencil, commands[0].stencil.writeMask));
  // The fifth and seventh ranges end up on one bit, so a sprite in either of them also reacts to
  // the other's mask.
  EXPECT_EQ(commands[4].stencil.writeMask, commands[6].stencil.writeMask);
}

// Sets up a camera and a bordered sprite for the tests that render. The pipeline is built on the
// device, so the device has to be declared before it.
class SpriteScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixes the screen size, which is shared state, so that a test does not depend on what ran
    // earlier.
    Screen::Configure(Screen::kReferenceWidth, Screen::kReferenceHeight);
    SceneObject& object = *SceneObject::Create("Camera");
    object.transform().SetPosition({0, 0, -10});
    object.AddComponent<Camera>()->SetOrthographic(true);
    // A 40 x 20 picture with a 10-pixel border left and right, pivoted at its lower-left corner.
    picture = std::make_shared<Texture2D>(40, 20);
    // At 10 pixels per unit the picture measures 4 by 2 units and its side borders 1 unit each.
    // The empty rectangle stands for the whole picture.
    sprite = Sprite::Create(picture, Rect{}, {0, 0}, 10, {10, 0, 10, 0});
  }

  // Renders one more frame and returns the first pass's draws by reference into the device's
  // record, so read them before the next frame. Calling this repeatedly relies on the record
  // starting afresh each frame.
  const std::vector<DrawCommand>& Draws() {
    pipeline.RenderFrame();
    return device.passes.at(0).draws;
  }

  World world;
  testing::RecordingDevice device;
  RenderPipeline pipeline{device};
  std::shared_ptr<Texture2D> picture;
  std::shared_ptr<Sprite> sprite;
};

TEST_F(SpriteScene, DrawModesSizeTheSpriteAroundItsPivot) {
  auto* renderer = SceneObject::Create("Board")->AddComponent<SpriteRenderer>();
  renderer->SetSprite(sprite);
  struct ModeCase {
    SpriteDrawMode mode;
    glm::vec2 size;
    Rect expected;
    size_t quads;
  };
  // Simple mode ignores the set size of 9 by 9 and keeps the picture's 4 by 2. Sliced has no top
  // or bottom border, so it makes one row of 3 cells. Tiled fills 8 units as 1 + 3 * 2 + 1, which
  // makes 5 cells. The pivot at the lower-left corner puts each rectangle's corner at the origin.
  for (const ModeCase& c : {ModeCase{SpriteDrawMode::Simple, {9, 9}, {0, 0, 4, 2}, 1},
                            ModeCase{SpriteDrawMode::Sliced, {9, 1}, {0, 0, 9, 1}, 3},
                            // A border of 1 each side and three middle tiles of 2.
                            ModeCase{SpriteDrawMode::Tiled, {8, 2}, {0, 0, 8, 2}, 5}}) {
    renderer->SetDrawMode(c.mode);
    renderer->SetSize(c.size);
    EXPECT_EQ(renderer->LocalRect(), c.expected) << static_cast<int>(c.mode);
    const auto& draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].mesh->GetTriangles(0).size(), c.quads * 6) << static_cast<int>(c.mode);
    // The object has not been moved, so its world box matches the local rectangle.
    const Bounds bounds = renderer->bounds();
    EXPECT_NEAR(bounds.center.x, c.expected.center().x, 1e-4f);
    EXPECT_NEAR(bounds.extents.x, c.expected.width / 2, 1e-4f);
  }
}

TEST_F(SpriteScene, AMaskAndItsMaskedSpriteReachTheDeviceAsStencilWork) {
  auto* mask = SceneObject::Create("Mask")->AddComponent<SpriteMask>();
  mask->SetSprite(Sprite::Builtin("Circle"));
  // The range covers the single order 1, the same order the sprite below is given; at another
  // order the mask would not reach it.
  mask->SetRange({1, 1});
  mask->SetAlphaCutoff(0.4f);
  auto* inside = SceneObject::Create("Inside")->AddComponent<SpriteRenderer>();
  inside->SetSprite(Sprite::Builtin("White"));
  inside->SetSortingOrder(1);
  inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  const auto& draws = Draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_TRUE(draws[0].isSpriteMask);
  EXPECT_EQ(draws[0].material->shaderName(), "SpriteMask");
  EXPECT_FLOAT_EQ(draws[0].material->GetFloat("_Cutoff"), 0.4f);
  EXPECT_EQ(draws[0].mainTexture, BuiltinTextures::Circle().get());
  // The sprite must draw where the mask has left its bit and nowhere on an untouched stencil.
  EXPECT_TRUE(Passes(draws[1].stencil, draws[0].stencil.writeMask));
  EXPECT_FALSE(Passes(draws[1].stencil, 0));
}

}  // namespace
}  // namespace engine
