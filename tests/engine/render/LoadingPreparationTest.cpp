// A level loading behind the one on screen hands its materials and pictures to the device while it
// builds, so that their programs are compiled and their pictures copied before its first draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/RecordingDevice.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "support/Succeeded.h"
#include "support/TempFolder.h"

namespace {

// Notes how much the device had been given to prepare when its level woke.
class PreparationWitness : public engine::Component {
  OSTRAK_OBJECT(PreparationWitness)

 public:
  // Static because the scene loader creates the component from its type name, which leaves no
  // chance to hand it a device. It must be set before the level wakes, as Awake() reads through
  // it.
  static inline const engine::testing::RecordingDevice* device = nullptr;
  size_t materialsPreparedAtAwake = 0;
  void Awake() override { materialsPreparedAtAwake = device->preparedMaterials.size(); }
};

}  // namespace

// The quoted name is what the scene file writes as the component's type.
OSTRAK_REGISTER(PreparationWitness, "LoadingPreparationTest.Witness") { type.Base<engine::Component>(); }

namespace engine {
namespace {

// The level is written to a temporary folder and loaded over many frames, with a preparer passing
// assets on to the recording device. The witness in the level then tells whether that happened
// before Awake().
TEST(LoadingPreparation, ALoadingLevelsMaterialsAreGivenToTheDeviceBeforeItWakes) {
  testing_support::TempFolder assets;
  assets.Write("BuildSettings.json", R"({"scenes": ["Scenes/Level.json"]})");
  assets.Write("Materials/Glow.json",
               R"({"type": "Material", "fields": {"shader": "Unlit", "keywords": ["ENABLE_DISSOLVE"]}})");
  assets.Write("Materials/Plain.json", R"({"type": "Material", "fields": {"color": "#FF8000"}})");
  // Two renderers share one material: it is prepared once.
  assets.Write("Scenes/Level.json", R"({"type": "Scene", "objects": [
    {"name": "Witness", "components": [{"type": "LoadingPreparationTest.Witness"}]},
    {"name": "A", "components": [{"type": "MeshFilter", "fields": {"primitive": "Cube"}},
                                 {"type": "MeshRenderer", "fields": {"materials": ["Materials/Glow.json"]}}]},
    {"name": "B", "components": [{"type": "MeshFilter", "fields": {"primitive": "Cube"}},
                                 {"type": "MeshRenderer", "fields": {"materials": ["Materials/Glow.json", "Materials/Plain.json"]}}]}]})");
  // The paths inside the scene and material files are relative to this folder.
  Assets::SetRoot(assets.path());
  testing::RecordingDevice device;
  // Before the load starts, since the witness reads it on waking.
  PreparationWitness::device = &device;
  World world;
  ASSERT_TRUE(testing_support::Succeeded(world.sceneManager().LoadBuildSettings()));
  // One object at a time, which spreads the level over several frames.
  world.sceneManager().SetActivationBudget({.objects = 1});
  // The callback keeps a reference to the device, which is declared before the world and so
  // outlives it.
  world.sceneManager().SetAssetPreparer([&](Asset& asset) { device.PrepareAsset(asset); });

  auto operation = world.sceneManager().LoadSceneAsync("Level", LoadSceneMode::Additive);
  // The count bounds the wait, so a load that never ends fails the check below instead of hanging.
  // The short sleep gives loading outside this thread real time to go on between frames.
  for (int i = 0; i < 2000 && !operation->isDone(); ++i) {
    world.RunFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(operation->isDone());
  // Being done doesn't mean having succeeded: without a scene, the operation's own error is
  // printed.
  ASSERT_NE(operation->scene, nullptr) << operation->error;
  std::vector<std::string> prepared;
  for (const Material* material : device.preparedMaterials) prepared.push_back(material->AssetPath());
  // The order of preparation is not part of the promise, so the names are sorted before comparing.
  std::sort(prepared.begin(), prepared.end());
  // Glow is used by both renderers and still appears once.
  EXPECT_EQ(prepared, (std::vector<std::string>{"Materials/Glow.json", "Materials/Plain.json"}));
  const auto witnesses = world.FindObjectsOfType<PreparationWitness>();
  ASSERT_EQ(witnesses.size(), 1u);
  // The witness is the first object in the file, so a level that woke object by object while
  // loading would show a smaller number here.
  EXPECT_EQ(witnesses[0]->materialsPreparedAtAwake, 2u) << "every material is ready before the level wakes";
  // The device is local to this test, so the static pointer must not outlast it.
  PreparationWitness::device = nullptr;
  Assets::ClearCache();
}

// The pictures of a loading level decode on worker threads: each has finished decoding by the time
// the device is handed it, as the manager ends frames rather than wait for a decode.
TEST(LoadingPreparation, ALoadingLevelsPicturesAreDecodedInTheBackgroundBeforeTheDeviceTakesThem) {
  // Six quads each get a material and a PNG of their own, so six separate decodes take part in one
  // load.
  testing_support::TempFolder assets;
  assets.Write("BuildSettings.json", R"({"scenes": ["Scenes/Level.json"]})");
  Json objects = Json::array();
  constexpr int kPictures = 6;
  for (int i = 0; i < kPictures; ++i) {
    const std::string index = std::to_string(i);
    // Each byte of a picture, alpha included, is 40 times its index. The largest is 40 * 5 = 200,
    // which fits a byte, and the value tells the pictures apart later.
    std::vector<uint8_t> rgba(64 * 64 * 4, static_cast<uint8_t>(40 * i));
    std::filesystem::create_directories(assets.path() / "Pictures");
    ASSERT_TRUE(
        testing_support::Succeeded(ImageCodec::WritePng(assets.path() / "Pictures" / (index + ".png"), 64, 64, rgba)));
    assets.Write("Materials/" + index + ".json",
                 R"({"type": "Material", "fields": {"mainTexture": "Pictures/)" + index + R"(.png"}})");
    objects.push_back({{"name", "Quad " + index},
                       {"components",
                        {{{"type", "MeshFilter"}, {"fields", {{"primitive", "Quad"}}}},
                         {{"type", "MeshRenderer"}, {"fields", {{"materials", {"Materials/" + index + ".json"}}}}}}}});
  }
  // Written after the loop, once the scene has all six objects.
  assets.Write("Scenes/Level.json", Json{{"type", "Scene"}, {"objects", objects}}.dump());
  Assets::SetRoot(assets.path());
  World world;
  ASSERT_TRUE(testing_support::Succeeded(world.sceneManager().LoadBuildSettings()));
  std::vector<std::string> decodedWhenPrepared;
  world.sceneManager().SetAssetPreparer([&](Asset& asset) {
    // The preparer gets the materials too, and only pictures matter here.
    const auto* picture = dynamic_cast<const Texture2D*>(&asset);
    if (!picture) return;
    // A path is noted only when the picture reports itself ready. One handed over too early would
    // be missing from the final list, and one handed over twice would stand in it twice.
    if (picture->PrepareInBackground()) decodedWhenPrepared.push_back(picture->AssetPath());
    // What the device does with it.
    EXPECT_EQ(picture->pixelsForUpload().size(), 64u * 64u * 4u);
    picture->Uploaded();
  });

  auto operation = world.sceneManager().LoadSceneAsync("Level", LoadSceneMode::Additive);
  // A higher limit than in the test above, as real pictures are decoded here.
  for (int i = 0; i < 5000 && !operation->isDone(); ++i) {
    world.RunFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(operation->isDone());
  ASSERT_NE(operation->scene, nullptr) << operation->error;
  std::sort(decodedWhenPrepared.begin(), decodedWhenPrepared.end());
  EXPECT_EQ(decodedWhenPrepared, (std::vector<std::string>{"Pictures/0.png", "Pictures/1.png", "Pictures/2.png",
                                                           "Pictures/3.png", "Pictures/4.png", "Pictures/5.png"}));
  const auto third = Assets::Load<Texture2D>("Pictures/2.png");
  ASSERT_TRUE(third);
  // Picture 2 was filled with 40 * 2 = 80, so this shows that the right file was decoded. The
  // pixel can still be read after Uploaded().
  EXPECT_EQ(third->GetPixel32(10, 10), (Color32{80, 80, 80, 80}));
  Assets::ClearCache();
}

// The one entry the scene manager calls picks the preparation that fits each kind of asset.
TEST(LoadingPreparation, EachKindOfAssetGoesToItsOwnPreparation) {
  testing::RecordingDevice device;
  const Material material;
  const Mesh mesh;
  const auto texture = std::make_shared<Texture2D>(2, 2);
  // All three go through the same call. Each list is compared whole, so an asset that also landed
  // in another kind's list would fail the test.
  device.PrepareAsset(material);
  device.PrepareAsset(mesh);
  device.PrepareAsset(*texture);
  EXPECT_EQ(device.preparedMaterials, std::vector<const Material*>{&material});
  EXPECT_EQ(device.preparedMeshes, std::vector<const Mesh*>{&mesh});
  EXPECT_EQ(device.preparedTextures, std::vector<const Texture*>{texture.get()});
}

}  // namespace
}  // namespace engine
