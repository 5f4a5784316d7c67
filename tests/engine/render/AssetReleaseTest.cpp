// Releasing unused assets: what only the cache holds goes, and so does whatever a released asset
// was the last to hold (a material's picture, however their paths sort), while anything still
// used elsewhere stays, with the same object handed out afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(AssetRelease, ChainsOfUnusedAssetsGoInOneReleaseAndHeldOnesStay) {
  Assets::ClearCache();
  // The picture's path sorts before its material's, so a single pass over the cache in path order
  // meets the picture while the material still holds it.
  auto picture = std::make_shared<Texture2D>(2, 2);
  auto material = std::make_shared<Material>("Unlit");
  material->SetMainTexture(picture);
  Assets::Put("A/Picture.png", picture);
  Assets::Put("B/Material.json", material);
  auto kept = std::make_shared<Texture2D>(1, 1);
  Assets::Put("C/Kept.png", kept);
  const std::weak_ptr<Texture2D> releasedPicture = picture;
  picture.reset();
  material.reset();

  EXPECT_EQ(Assets::UnloadUnused(), 2);
  EXPECT_TRUE(releasedPicture.expired());
  EXPECT_EQ(Assets::Load("C/Kept.png"), kept) << "an asset still held stays cached as the same object";
  EXPECT_EQ(Assets::UnloadUnused(), 0);
  kept.reset();
  EXPECT_EQ(Assets::UnloadUnused(), 1);
  Assets::ClearCache();
}

}  // namespace
}  // namespace engine
