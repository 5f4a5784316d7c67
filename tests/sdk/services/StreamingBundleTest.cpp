/*
 * Loads a packaged bundle through the streaming routine, then asks for one that does not exist.
 * The routine runs on a component in a bare world, and no frame is ever run, so both callbacks
 * have to arrive inside StartRoutine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "sdk/ResourceBundle.h"
#include "sdk/Utils.h"
#include "support/LogCapture.h"

namespace {

class BundleReader : public engine::Component {
  OSTRAK_OBJECT(BundleReader)
};

}  // namespace

OSTRAK_REGISTER(BundleReader, "StreamingBundleTest.BundleReader") { type.Base<engine::Component>(); }

namespace {

TEST(StreamingBundleTest, LoadsAPackagedBundleAtOnceOrLogsWhyNot) {
  engine::Assets::SetRoot(OSTRAK_ASSETS_DIR);
  engine::World world;
  world.CreateScene("Main");
  auto* reader = engine::SceneObject::Create("Reader")->AddComponent<BundleReader>();
  testing_support::LogCapture log;

  std::shared_ptr<ResourceBundle> found;
  bool called = false;
  // The callback writes to locals by reference, which the assertions read straight after this
  // call.
  reader->StartRoutine(Ostrak::Utils::GetStreamingAssetBundle("Fonts/CJK", [&](std::shared_ptr<ResourceBundle> b) {
    called = true;
    found = std::move(b);
  }));
  ASSERT_TRUE(called) << "the bundle is read at once";
  ASSERT_TRUE(found);
  const auto names = found->GetAllAssetNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "cjkfont"), names.end());

  // The flag is cleared but found still holds the first bundle, so an empty found below shows that
  // the callback was handed a null one.
  called = false;
  reader->StartRoutine(Ostrak::Utils::GetStreamingAssetBundle("Fonts/Nowhere", [&](std::shared_ptr<ResourceBundle> b) {
    called = true;
    found = std::move(b);
  }));
  EXPECT_TRUE(called);
  EXPECT_FALSE(found);
  const auto lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    // rfind with position 0 can match only at the start of the line.
    return l.rfind("[AssetBundle]Fonts/Nowhere - ", 0) == 0;
  })) << "logged under [AssetBundle]";
}

}  // namespace
