// The root canvases the frame lays out, draws and casts rays into: enabled ones that no enabled
// canvas holds, by sorting order, as canvases are enabled, disabled, nested, moved out and destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/HeadlessScene.h"

namespace engine {
namespace {

using testing::HeadlessScene;

class RootCanvases : public HeadlessScene {};

TEST_F(RootCanvases, FollowEnablingNestingAndSortingOrder) {
  Canvas& front = MakeCanvas(5);
  Canvas& back = MakeCanvas(-1);
  Canvas& popup = MakeCanvas(5);
  using List = std::vector<Canvas*>;
  EXPECT_EQ(Canvas::RootCanvases(), (List{&back, &front, &popup})) << "by order, equal ones as enabled";

  popup.transform().SetParent(&front.transform(), false);
  EXPECT_EQ(Canvas::RootCanvases(), (List{&back, &front})) << "a nested canvas is part of its root";
  front.SetEnabled(false);
  EXPECT_EQ(Canvas::RootCanvases(), (List{&back, &popup})) << "under a disabled canvas it stands alone";
  front.SetEnabled(true);
  popup.transform().SetParent(nullptr, false);
  back.SetSortingOrder(9);
  EXPECT_EQ(Canvas::RootCanvases(), (List{&popup, &front, &back})) << "the re-enabled one comes after";

  DestroyImmediate(&back.sceneObject());
  Canvas& late = MakeCanvas(0);
  EXPECT_EQ(Canvas::RootCanvases(), (List{&late, &popup, &front})) << "one made at run time is found";
  front.sceneObject().SetActive(false);
  EXPECT_EQ(Canvas::RootCanvases(), (List{&late, &popup}));
}

}  // namespace
}  // namespace engine
