// CPU-readable textures: row 0 is the bottom row of the picture (as texture coordinate 0 is in
// shaders), pixels are read and written with clamping or wrapping, undecodable bytes leave the
// texture alone, and loading from the assets root honours the import settings beside a picture.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "support/SinkCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// A 2 x 2 PNG as files store it, top row first: red, green above blue, half-transparent white.
const unsigned char kPicture[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81, 0x34, 0x08, 0x34, 0x00, 0x00, 0x49,
    0x49, 0x09, 0x78, 0x28, 0xa0, 0xdb, 0x77, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

std::string_view PictureBytes() { return {reinterpret_cast<const char*>(kPicture), sizeof(kPicture)}; }

TEST(Texture, RowZeroIsTheBottomOfThePicture) {
  Texture2D texture;
  const Status loaded = texture.LoadImage(PictureBytes());
  ASSERT_TRUE(loaded) << loaded.error();
  ASSERT_EQ(texture.width(), 2);
  ASSERT_EQ(texture.height(), 2);
  EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(texture.GetPixel32(1, 0), (Color32{255, 255, 255, 128}));
  EXPECT_EQ(texture.GetPixel32(0, 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{0, 255, 0, 255}));
  // The pixel list runs the same way, bottom row first.
  EXPECT_EQ(texture.GetPixels32().front(), (Color32{0, 0, 255, 255}));
  // Bilinear samples at the texel centres give the texels.
  const Color top = texture.GetPixelBilinear(0.25f, 0.75f);
  EXPECT_NEAR(top.r, 1, 1e-5f);
  EXPECT_NEAR(top.b, 0, 1e-5f);
}

TEST(Texture, PngRoundTripKeepsRowsInPlace) {
  Texture2D texture(3, 2);
  texture.SetPixel32(0, 0, {10, 20, 30, 255});
  texture.SetPixel32(2, 1, {200, 100, 50, 255});
  testing_support::TempFolder folder;
  const auto file = folder.path() / "roundtrip.png";
  const engine::Status written = ImageCodec::WritePng(file, 3, 2, texture.data());
  ASSERT_TRUE(written) << written.error();
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Texture2D loaded;
  const Status decoded = loaded.LoadImage(bytes);
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(loaded.GetPixel32(0, 0), (Color32{10, 20, 30, 255}));
  EXPECT_EQ(loaded.GetPixel32(2, 1), (Color32{200, 100, 50, 255}));
}

TEST(Texture, ReadsOutsideClampOrWrapAndWritesOutsideAreIgnored) {
  Texture2D texture(4, 4);
  texture.SetPixel32(3, 0, {9, 9, 9, 9});
  texture.SetPixel32(4, 0, {1, 1, 1, 1});
  texture.SetPixel32(-1, 0, {1, 1, 1, 1});
  EXPECT_EQ(texture.GetPixel32(10, -3), (Color32{9, 9, 9, 9}));
  texture.SetWrapMode(TextureWrapMode::Repeat);
  EXPECT_EQ(texture.GetPixel32(-1, 4), (Color32{9, 9, 9, 9}));
  EXPECT_EQ(texture.GetPixel32(0, 0), Color32{});
  EXPECT_FALSE(texture.SetPixels32({Color32{}}));
}

TEST(Texture, ApplyAndChangesMoveTheVersionOnForTheDevice) {
  Texture2D texture(2, 2);
  const uint64_t before = texture.version();
  texture.SetPixel(0, 0, Color::White());
  EXPECT_EQ(texture.version(), before);  // CPU edits show after Apply
  texture.Apply();
  EXPECT_GT(texture.version(), before);
}

TEST(Texture, BytesThatAreNoPictureLeaveTheTextureAsItWas) {
  Texture2D texture(2, 2);
  texture.SetPixel32(1, 1, {1, 2, 3, 4});
  const Status refused = texture.LoadImage("not a picture");
  EXPECT_FALSE(refused);
  EXPECT_FALSE(refused.error().empty());
  EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{1, 2, 3, 4}));
  EXPECT_FALSE(texture.LoadImage(PictureBytes().substr(0, 40)));
}

class TextureAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("Textures/Dash.png", std::string(PictureBytes()));
    folder.Write("Textures/Dash.png.meta", R"({"wrapMode": "Repeat", "filterMode": "Point", "mipmaps": false})");
    folder.Write("Textures/Broken.png", "garbage");
    Assets::SetRoot(folder.path());
  }
  void TearDown() override { Assets::ClearCache(); }
  testing_support::TempFolder folder;
};

TEST_F(TextureAssets, PicturesLoadWithTheirImportSettings) {
  auto texture = Assets::Load<Texture2D>("Textures/Dash.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->wrapMode(), TextureWrapMode::Repeat);
  EXPECT_EQ(texture->filterMode(), FilterMode::Point);
  EXPECT_FALSE(texture->mipmaps());
  const auto broken = Assets::TryLoad("Textures/Broken.png");
  EXPECT_FALSE(broken);
  EXPECT_NE(broken.error().find("Broken.png"), std::string::npos) << broken.error();
}

TEST_F(TextureAssets, SpriteAssetsCutTheirAreaFromTheTexture) {
  folder.Write(
      "Textures/Cell.json",
      R"({"type": "Sprite", "fields": {"texture": "Textures/Dash.png", "rect": [1, 0, 1, 2], "pixelsPerUnit": 2}})");
  auto sprite = Assets::Load<Sprite>("Textures/Cell.json");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->uvRect(), (Rect{0.5f, 0, 0.5f, 1}));
  EXPECT_EQ(sprite->worldSize(), glm::vec2(0.5f, 1));
  EXPECT_TRUE(Sprite::Builtin("RoundedRect"));
  EXPECT_FALSE(Sprite::Builtin("Nothing"));
}

TEST_F(TextureAssets, APictureUsedAsASpriteTakesItsPivotSizeAndBorderFromItsImportSettings) {
  testing_support::SinkCapture log;
  folder.Write("Textures/Tip.png", std::string(PictureBytes()));
  folder.Write("Textures/Tip.png.meta", R"({"pivot": [1, 0.25], "pixelsPerUnit": 4, "border": [1, 0, 0, 1]})");
  folder.Write("Textures/Odd.png", std::string(PictureBytes()));
  folder.Write("Textures/Odd.png.meta", R"({"pivot": [1, 0.25], "pixelsPerUnit": -3, "border": [1, 0]})");

  auto tip = Assets::Load<Texture2D>("Textures/Tip.png");
  ASSERT_TRUE(tip);
  const auto sprite = tip->wholeSprite(tip);
  EXPECT_EQ(sprite->pivot(), glm::vec2(1, 0.25f));
  EXPECT_EQ(sprite->worldSize(), glm::vec2(0.5f, 0.5f));
  EXPECT_EQ(sprite->border(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(sprite->uvBorder(), glm::vec4(0.5f, 0, 0, 0.5f));
  EXPECT_EQ(tip->wholeSprite(tip), sprite) << "one sprite per picture";
  for (const auto& entry : log.entries) EXPECT_NE(entry.severity, LogSeverity::Warning) << entry.text;

  // Bad members are named and keep their defaults; the good ones still apply.
  auto odd = Assets::Load<Texture2D>("Textures/Odd.png");
  ASSERT_TRUE(odd);
  const auto oddSprite = odd->wholeSprite(odd);
  EXPECT_EQ(oddSprite->pivot(), glm::vec2(1, 0.25f));
  EXPECT_EQ(oddSprite->pixelsPerUnit(), 100.f);
  EXPECT_EQ(oddSprite->border(), glm::vec4(0));
  std::string errors;
  for (const auto& entry : log.entries)
    if (entry.severity == LogSeverity::Error) errors += entry.text + "\n";
  EXPECT_NE(errors.find("Textures/Odd.png.meta: \"pixelsPerUnit\""), std::string::npos) << errors;
  EXPECT_NE(errors.find("Textures/Odd.png.meta: \"border\""), std::string::npos) << errors;

  // A picture without settings is centred at 100 pixels per unit.
  auto dash = Assets::Load<Texture2D>("Textures/Dash.png");
  EXPECT_EQ(dash->wholeSprite(dash)->pivot(), glm::vec2(0.5f));
  EXPECT_EQ(dash->wholeSprite(dash)->pixelsPerUnit(), 100.f);
}

// What a file picture holds in memory as the device and code use it: decoded only when wanted,
// dropped after the device's copy unless code has read or written the pixels, and the same
// pixels whenever it comes back.
TEST_F(TextureAssets, FilePicturesDecodeWhenWantedAndLeaveMemoryOnceOnTheDeviceUnlessCodeUsesThem) {
  enum class Use { Nothing, Read, Written };
  struct Case {
    const char* name;
    Use use;
    bool keptAfterUpload;
  };
  const Case cases[] = {
      {"only drawn", Use::Nothing, false},
      {"read by code (a mask)", Use::Read, true},
      {"written by code", Use::Written, true},
  };
  for (const Case& c : cases) {
    Assets::ClearCache();
    auto texture = Assets::Load<Texture2D>("Textures/Dash.png");
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->pixelsInMemory()) << c.name << ": decoded at load";
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    if (c.use == Use::Read) {
      EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));
    } else if (c.use == Use::Written) {
      texture->SetPixel32(1, 1, {1, 2, 3, 4});
    }
    // What the device does when it draws the picture.
    const std::vector<uint8_t> uploaded = texture->pixelsForUpload();
    texture->Uploaded();
    EXPECT_EQ(texture->pixelsInMemory(), c.keptAfterUpload) << c.name;
    ASSERT_EQ(uploaded.size(), 16u);
    EXPECT_EQ(texture->pixelsForUpload(), uploaded) << c.name << ": the pixels come back as they were";
    EXPECT_EQ(texture->GetPixel32(1, 1), c.use == Use::Written ? (Color32{1, 2, 3, 4}) : (Color32{0, 255, 0, 255}))
        << c.name;
  }
}

// Waits (a few seconds at most) for a background decode; false if it never ended.
bool FinishBackgroundDecode(const Texture2D& texture) {
  for (int i = 0; i < 5000; ++i) {
    if (texture.PrepareInBackground()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A loading level's pictures decode on worker threads: the pixels are the same as a decode on
// use gives, what code writes meanwhile wins over the file's, and a file that broke after loading
// shows transparent and says so either way.
TEST_F(TextureAssets, APictureDecodedInTheBackgroundIsTheSameAsOneDecodedOnUse) {
  auto texture = Assets::Load<Texture2D>("Textures/Dash.png");
  ASSERT_TRUE(texture);
  ASSERT_TRUE(FinishBackgroundDecode(*texture));
  EXPECT_EQ(texture->GetPixel32(1, 1), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));

  Assets::ClearCache();
  auto rewritten = Assets::Load<Texture2D>("Textures/Dash.png");
  ASSERT_TRUE(rewritten);
  (void)rewritten->PrepareInBackground();
  rewritten->Reinitialize(1, 1);
  rewritten->SetPixel32(0, 0, {9, 8, 7, 6});
  rewritten->Uploaded();
  EXPECT_EQ(rewritten->pixelsForUpload(), (std::vector<uint8_t>{9, 8, 7, 6}));
}

TEST_F(TextureAssets, APictureThatBreaksAfterLoadingShowsTransparentAndSaysWhich) {
  for (const bool inBackground : {false, true}) {
    SCOPED_TRACE(inBackground ? "decoded in the background" : "decoded on use");
    folder.Write("Textures/Dash.png", std::string(PictureBytes()));
    Assets::ClearCache();
    auto texture = Assets::Load<Texture2D>("Textures/Dash.png");
    ASSERT_TRUE(texture);
    // The header still reads, the pixel data does not.
    std::string damaged(PictureBytes());
    damaged.resize(damaged.size() - 20);
    folder.Write("Textures/Dash.png", damaged);
    testing_support::SinkCapture log;
    if (inBackground) {
      ASSERT_TRUE(FinishBackgroundDecode(*texture));
    }
    EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(texture->pixelsForUpload().size(), 16u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().find("Dash.png"), std::string::npos) << log.Lines().front();
  }
}

}  // namespace
}  // namespace engine
