// The rules of a stencil level as a player meets them, played on the shipped levels (or a changed
// copy) with touch scripts: presses between layers, strokes that leave the canvas and come back,
// strokes held across a layer change, layers shown already painted, a stencil with nothing left to
// paint, and the tutorial hand.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "gameplay/HandTutorialPath.h"
#include "minigames/StencilGame/Brush.h"
#include "minigames/StencilGame/DrawCanvas.h"
#include "minigames/StencilGame/Game.h"
#include "minigames/StencilGame/StencilMask.h"
#include "minigames/StencilGame/StencilTestSupport.h"

namespace {

using StencilGame::Game;
using State = Game::State;
using stencil_test::CanvasPixelToWorld;
using stencil_test::FingerFor;
using stencil_test::PaintedShare;
using stencil_test::TouchScript;

// Plays shipped or altered stencil levels frame by frame and checks how touches, the brush and the
// layer states act on each other. A test loads a level, begins it, runs to a state, and then plays
// a touch script whose frame numbers set when the finger presses, slides and lifts. The finger's
// stroke (isDrawing) and the brush's readiness to paint (CanDrawing) are checked separately,
// because a held stroke can outlast a layer while the brush is up. Scripts that need the brush
// down leave this many frames between the press and the first slide.
constexpr int kLowering = 12;  // frames a press waits for the brush to touch down

int StateNumber(State state) { return static_cast<int>(state); }

bool BrushIn(const Game& game, const char* animatorState) {
  return game.BrushModel->animator->GetCurrentAnimatorStateInfo(0).IsName(animatorState);
}

// Load or LoadVariant must set the game pointer before the other helpers are used, since they all
// go through it.
class StencilRules : public ::testing::Test {
 protected:
  Game& Load(const char* level) {
    game = dynamic_cast<Game*>(harness.Load(level));
    EXPECT_NE(game, nullptr);
    return *game;
  }
  void RunUntil(State state) { ASSERT_TRUE(stencil_test::RunUntilState(harness, *game, StateNumber(state))); }
  // Where the finger goes to paint canvas pixel (x, y).
  glm::vec3 Finger(float x, float y) const { return FingerFor(*game, CanvasPixelToWorld(*game->drawCanvas, x, y)); }
  // The canvas's local range of -0.5 to 0.5 becomes 0 to the pixel count on each axis, so local 0
  // is the middle of the canvas.
  glm::vec2 CanvasPixelOf(const glm::vec3& world) const {
    const StencilGame::DrawCanvas& canvas = *game->drawCanvas;
    const glm::vec3 local = canvas.transform().InverseTransformPoint(world);
    return {(local.x + 0.5f) * static_cast<float>(canvas.brushCanvas.canvasCol),
            (local.y + 0.5f) * static_cast<float>(canvas.brushCanvas.canvasRow)};
  }
  // Fractions are cut off, and the pixel must lie on the canvas. Pixel (150, 240) is tile column
  // 18, tile row 30, bit 6. Closed pixels also read as set, so a test must ask about open ones for
  // the answer to mean paint.
  bool Painted(glm::vec2 pixel) const {
    const StencilGame::DrawCanvas& canvas = *game->drawCanvas;
    const int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
    return (canvas.brushCanvas.canvasMap[static_cast<size_t>(x / 8 + canvas.brushCanvas.canvasGroupCol * (y / 8))] >>
            ((x % 8) + 8 * (y % 8))) &
           1u;
  }

  // Declared before the harness and so destroyed after it: the folder outlives the harness that
  // plays scripts and level copies made with it.
  testing_support::TempFolder files;
  testing_support::LevelHarness harness;
  Game* game = nullptr;
};

struct PressCase {
  const char* name;
  State pressedIn;
  int finger;
};

class StencilPress : public StencilRules, public ::testing::WithParamInterface<PressCase> {};

// A press that begins outside DRAW, or with another finger, must not turn into a stroke later,
// even if it is still held and moving when painting opens.
TEST_P(StencilPress, OutsidePaintingOrByASecondFingerIsIgnored) {
  Load("Stencil_2");
  harness.Begin();
  const State pressedIn = GetParam().pressedIn;
  // REMOVE_MASK cannot be waited for directly, because it follows a finished layer. That case runs
  // to DRAW first, then paints everything and steps one frame.
  if (pressedIn != State::IDLE) RunUntil(pressedIn == State::ADD_MASK ? State::ADD_MASK : State::DRAW);
  if (pressedIn == State::REMOVE_MASK) {
    stencil_test::PaintEverything(*game->drawCanvas);
    harness.RunFrames(1);
  }
  ASSERT_EQ(game->state, pressedIn);
  // Remembered now because a press during REMOVE_MASK is judged on the next layer, where paintStep
  // is one higher.
  const int layer = game->paintStep;
  // Press and keep rubbing over open pixels of both of the first layers until well after the next
  // layer can be painted.
  TouchScript touches;
  touches.Began(1, Finger(150, 200), GetParam().finger);
  int frame = 2;
  // Eight rounds of two 20-step slides make 320 steps, so the finger is still rubbing when the
  // next layer opens.
  for (int pass = 0; pass < 8; ++pass) {
    frame = touches.Slide(frame, Finger(150, 200), Finger(360, 300), 20, GetParam().finger);
    frame = touches.Slide(frame, Finger(360, 300), Finger(150, 200), 20, GetParam().finger);
  }
  touches.Play(harness, files);
  ASSERT_TRUE(harness.RunUntil(
      [&] {
        return game->state == State::DRAW && game->paintStep == (pressedIn == State::REMOVE_MASK ? layer + 1 : layer);
      },
      300));
  // Gives the rubbing finger 60 more frames in DRAW. Without them, the checks below could pass
  // simply because nothing had had time to happen.
  harness.RunFrames(60);
  EXPECT_FALSE(game->isDrawing);
  EXPECT_FALSE(game->BrushModel->CanDrawing);
  EXPECT_EQ(PaintedShare(*game->drawCanvas), 0);
  EXPECT_TRUE(BrushIn(*game, "Resting"));
}

INSTANTIATE_TEST_SUITE_P(Presses, StencilPress,
                         ::testing::Values(PressCase{"WhileIdle", State::IDLE, 0},
                                           PressCase{"WhileTheStencilSlidesIn", State::ADD_MASK, 0},
                                           PressCase{"WhileTheStencilSlidesOut", State::REMOVE_MASK, 0},
                                           PressCase{"WithASecondFinger", State::DRAW, 1}),
                         [](const auto& press) { return std::string(press.param.name); });

TEST_F(StencilRules, AStrokeThatLeavesTheCanvasPaintsAgainFromTheBrushWhenItComesBack) {
  Load("Stencil_2");  // the first layer is the cottage's walls: pixels 104..407 by 48..271
  harness.Begin();
  RunUntil(State::DRAW);
  TouchScript touches;
  touches.Began(1, Finger(150, 100));
  // Starts at frame 13, once the brush has touched down, so the slide paints from its first step.
  int frame = touches.Slide(1 + kLowering, Finger(150, 100), Finger(380, 100), 12);
  const int leaves = touches.Slide(frame, Finger(380, 100), Finger(620, 100), 6);  // past the right edge
  // The finger also moves upwards while outside, which would show up as brush movement if the
  // brush still followed it.
  frame = touches.Slide(leaves, Finger(620, 100), Finger(620, 250), 15);
  const int returns = frame;
  // One jump back in, not a slide, so the paint in between must come from the canvas filling the
  // line and not from touch points along it.
  touches.Moved(returns, Finger(250, 240));
  touches.Ended(returns + 30, Finger(250, 240));
  touches.Play(harness, files);

  harness.RunFrames(leaves + 3);
  ASSERT_FALSE(game->isTouchInside);
  EXPECT_TRUE(game->isDrawing);
  const int paintedWhenOut = game->drawCanvas->brushCanvas.canvasBitCount;
  const glm::vec3 brushWhenOut = game->BrushModel->destinationPos;
  // Stops on the last frame before the finger returns, so the comparisons cover the whole time
  // outside.
  harness.RunFrames(returns - 1 - (leaves + 3));
  EXPECT_EQ(game->drawCanvas->brushCanvas.canvasBitCount, paintedWhenOut) << "painted while off the canvas";
  EXPECT_EQ(game->BrushModel->destinationPos, brushWhenOut) << "the brush followed the finger off the canvas";
  EXPECT_LT(glm::distance(game->BrushModel->transform().position(), brushWhenOut), 1e-3f);

  harness.RunFrames(1);  // back in
  EXPECT_TRUE(game->isTouchInside);
  harness.RunFrames(1);
  EXPECT_TRUE(BrushIn(*game, "Lowering"));
  // Painted along the straight way from where the brush waited to where the finger came back.
  const glm::vec2 from = CanvasPixelOf(brushWhenOut), to{250, 240};
  EXPECT_TRUE(Painted(from + (to - from) * 0.5f));
  EXPECT_TRUE(Painted(from + (to - from) * 0.8f));
  EXPECT_FALSE(Painted({150, 240})) << "well off the stroke";

  // The finger lifts 30 frames after its return, which leaves about 11 of these 40 frames for the
  // brush to get back to rest.
  harness.RunFrames(40);  // lifted: the brush goes back to rest
  EXPECT_FALSE(game->isDrawing);
  EXPECT_LT(glm::distance(game->BrushModel->transform().position(), game->BrushModel->startPos), 1e-3f);
}

// Unlike a press made between layers, one that began in DRAW stays alive through the change and
// paints the next layer without a new touch.
TEST_F(StencilRules, AStrokeHeldAcrossALayerChangeLiftsTheBrushAndPutsItDownForTheNextLayer) {
  Load("Stencil_2");
  harness.Begin();
  RunUntil(State::DRAW);
  TouchScript touches;
  touches.Began(1, Finger(150, 300));
  int frame = 1 + kLowering;
  for (int pass = 0; pass < 10; ++pass) {  // rubbing across the roof's row, over and over
    frame = touches.Slide(frame, Finger(150, 300), Finger(360, 300), 20);
    frame = touches.Slide(frame, Finger(360, 300), Finger(150, 300), 20);
  }
  touches.Play(harness, files);
  // The layer must be finished while the brush is really down, or the lift checked below would
  // prove nothing.
  ASSERT_TRUE(harness.RunUntil([&] { return game->BrushModel->CanDrawing; }, 30));

  stencil_test::PaintEverything(*game->drawCanvas);
  harness.RunFrames(2);
  ASSERT_EQ(game->state, State::REMOVE_MASK);
  EXPECT_TRUE(BrushIn(*game, "Lifting"));
  EXPECT_FALSE(game->BrushModel->CanDrawing);
  // The stroke is still on although the brush can no longer paint; this is what lets it resume on
  // the next layer.
  EXPECT_TRUE(game->isDrawing);

  RunUntil(State::ADD_MASK);
  EXPECT_FALSE(game->BrushModel->CanDrawing);
  EXPECT_EQ(PaintedShare(*game->drawCanvas), 0);
  RunUntil(State::DRAW);
  harness.RunFrames(1);
  EXPECT_TRUE(BrushIn(*game, "Lowering"));
  // Twelve frames for the brush to touch down, then twenty of rubbing to leave paint.
  harness.RunFrames(kLowering + 20);
  EXPECT_TRUE(game->BrushModel->CanDrawing);
  EXPECT_GT(PaintedShare(*game->drawCanvas), 0.01) << "the held stroke paints the roof";
}

TEST_F(StencilRules, SkippedLayersAreOnThePictureFromTheStartAndOnlyTheRestArePainted) {
  game =
      stencil_test::LoadVariant(harness, files, "Stencil_2", [](nlohmann::json& fields) { fields["skipLayers"] = 2; });
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->numPaintSteps, 3);
  // Steps count from 0, so with two of three layers skipped the one left to paint has index 2.
  EXPECT_EQ(game->paintStep, 2);
  engine::Transform& finished = *game->drawCanvas->backgroundLayerRoot;
  ASSERT_EQ(finished.childCount(), 2);
  for (int i = 0; i < 2; ++i) {
    engine::Material& material = *finished.GetChild(i)->sceneObject().GetComponent<engine::Renderer>()->material();
    // Each layer is drawn one queue step after the one beneath it, so later layers cover earlier
    // ones, as they would after being painted in turn.
    EXPECT_EQ(material.renderQueue(), engine::Shader::kTransparentQueue + i);
    EXPECT_EQ(material.GetTexture("_MaskTex"), game->paintLayers[static_cast<size_t>(i)].mask);
    EXPECT_EQ(material.GetColor("_PaintColor"), game->paintLayers[static_cast<size_t>(i)].color);
  }
  harness.Begin();
  RunUntil(State::ADD_MASK);
  EXPECT_EQ(game->drawCanvas->drawCanvasMaterial->GetTexture("_MaskTex"), game->paintLayers[2].mask);
  RunUntil(State::DRAW);
  stencil_test::PaintEverything(*game->drawCanvas);
  ASSERT_TRUE(harness.RunUntilEnd(200));
  EXPECT_TRUE(game->HasWon());
  // The painted layer joins the skipped ones as the third child and continues their order with
  // queue offset 2.
  ASSERT_EQ(finished.childCount(), 3);
  EXPECT_EQ(finished.GetChild(2)->sceneObject().GetComponent<engine::Renderer>()->material()->renderQueue(),
            engine::Shader::kTransparentQueue + 2);
}

TEST_F(StencilRules, AStencilWithNothingLeftToPaintMovesOnOnceItHasSlidIn) {
  auto closed = std::make_shared<engine::Texture2D>(512, 512);
  closed->Fill({112, 133, 181, 255});
  // Registered under its path before the level is loaded, so the altered level finds this picture
  // by name. Its red of 112 makes every pixel closed.
  engine::Assets::Put("Textures/Test/closed_mask.png", closed);
  game = stencil_test::LoadVariant(harness, files, "Stencil_1", [](nlohmann::json& fields) {
    fields["paintLayers"][0]["mask"] = "Textures/Test/closed_mask.png";
  });
  ASSERT_NE(game, nullptr);
  harness.Begin();
  RunUntil(State::DRAW);
  // The finished check must wait for the slide-in: the level reaches DRAW with the animation over,
  // and moves on one frame later.
  EXPECT_FALSE(game->stencilMask->IsPlayingAnimation());
  harness.RunFrames(1);
  EXPECT_EQ(game->state, State::REMOVE_MASK);
  // Still the same layer, as the step does not advance when the stencil starts to leave.
  EXPECT_EQ(game->paintStep, 0);
}

TEST_F(StencilRules, TheTutorialHandShowsFromTheStartUntilTheFirstStroke) {
  Load("Stencil_1");
  ASSERT_TRUE(game->tutorialHand);
  HandTutorialPath& hand = *game->tutorialHand;
  EXPECT_EQ(hand.state, HandTutorialPath::STATE::HIDE);
  harness.Begin();
  harness.RunFrames(20);
  EXPECT_NE(hand.state, HandTutorialPath::STATE::HIDE);
  RunUntil(State::DRAW);
  EXPECT_NE(hand.state, HandTutorialPath::STATE::HIDE);
  TouchScript touches;
  // A press with no movement is enough to start a stroke and hide the hand.
  touches.Began(1, Finger(256, 256));
  touches.Play(harness, files);
  harness.RunFrames(2);
  EXPECT_TRUE(game->isDrawing);
  EXPECT_EQ(hand.state, HandTutorialPath::STATE::HIDE);
}

}  // namespace
