// The import settings written beside each picture: only what differs from the engine's defaults,
// and, read back by the engine, the pivot, size and slicing the manifest gives every sprite.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tools/texgen/DecodedPng.h"
#include "tools/texgen/Manifest.h"

namespace {

// The plain sprite that the cases start from: it gives no settings as it is, so whatever a case
// expects comes from the fields it changes. The drawing function can be empty because only
// settings are compared, never pixels.
TexGen::TextureRecipe BlankSprite() {
  return TexGen::Sprite("UI/x.png", 8, 8, [](TexGen::Image&) {});
}

struct ImportCase {
  const char* name;
  TexGen::TextureRecipe recipe;
  const char* expected;  // empty: no settings file
};

TEST(TexGenImportSettings, OnlyWhatDiffersFromTheDefaultsIsWritten) {
  TexGen::TextureRecipe pivoted = BlankSprite();
  pivoted.pivot = {0.25f, 1.f / 3.f};
  TexGen::TextureRecipe sized = BlankSprite();
  sized.pixelsPerUnit = 32;
  // The recipe lists its border as left, right, top, bottom, while the settings file wants left,
  // bottom, right, top; {4, 6, 2, 1} therefore becomes [4,1,6,2].
  const TexGen::TextureRecipe sliced = TexGen::SlicedSprite("UI/s.png", 64, 32, {4, 6, 2, 1}, [](TexGen::Image&) {});
  TexGen::TextureRecipe tiledSprite = BlankSprite();
  tiledSprite.wrap = TexGen::WrapMode::REPEAT;
  tiledSprite.pivot = {0.5f, 0};
  TexGen::TextureRecipe texture = TexGen::Tile("Road/t.png", 8, 8, [](TexGen::Image&) {});
  texture.border = {1, 1, 1, 1};  // a texture is no sprite: no sprite settings
  const std::vector<ImportCase> cases = {
      {"default sprite", BlankSprite(), ""},
      {"pivot, six decimals", pivoted, R"({"pivot":[0.25,0.333333]})"},
      {"pixels per unit", sized, R"({"pixelsPerUnit":32.0})"},
      {"border left, bottom, right, top", sliced, R"({"border":[4,1,6,2]})"},
      {"repeating sprite", tiledSprite, R"({"wrapMode":"Repeat","pivot":[0.5,0.0]})"},
      {"repeating texture", texture, R"({"wrapMode":"Repeat"})"},
  };
  for (const ImportCase& c : cases) {
    const auto settings = TexGen::BuildImportSettings(c.recipe);
    if (std::string(c.expected).empty()) {
      // A recipe with nothing but defaults must give no settings at all, not an empty JSON object.
      EXPECT_FALSE(settings) << c.name << ": " << *settings;
    } else {
      ASSERT_TRUE(settings) << c.name;
      // The text is compared whole, so the order of the keys, the form of the numbers and the
      // closing line break all count.
      EXPECT_EQ(*settings, std::string(c.expected) + "\n") << c.name;
    }
  }
}

// What the game gets for each generated sprite when a scene names the picture itself.
TEST(TexGenImportSettings, TheEngineImportsEverySpriteAsTheManifestDescribesIt) {
  // The manifest names files relative to the assets root, so the root has to be set before the
  // first load.
  engine::Assets::SetRoot(AssetsRoot());
  const nlohmann::json entries = nlohmann::json::parse(ReadManifestText()).at("textures");
  int checked = 0;
  for (const auto& entry : entries) {
    if (entry.at("type") != "sprite") continue;
    const std::string file = entry.at("file");
    auto texture = engine::Assets::Load<engine::Texture2D>(file);
    ASSERT_TRUE(texture) << file;
    const auto sprite = texture->wholeSprite(texture);
    const auto& pivot = entry.at("pivot");
    // Settings keep six decimals, which can shift a pivot by up to 0.0000005; the tolerance allows
    // for that and little more.
    EXPECT_NEAR(sprite->pivot().x, pivot.at("x").get<float>(), 1e-6f) << file;
    EXPECT_NEAR(sprite->pivot().y, pivot.at("y").get<float>(), 1e-6f) << file;
    EXPECT_EQ(sprite->pixelsPerUnit(), entry.at("pixelsPerUnit").get<float>()) << file;
    const auto& border = entry.at("border");
    // The vector holds left, bottom, right, top, the same order as in the settings file.
    EXPECT_EQ(sprite->border(), glm::vec4(border.at("left").get<float>(), border.at("bottom").get<float>(),
                                          border.at("right").get<float>(), border.at("top").get<float>()))
        << file;
    ++checked;
  }
  // Entries that are not sprites are skipped, so a floor on the count keeps the test from passing
  // on next to nothing.
  EXPECT_GT(checked, 20);
  // Drops the textures loaded here so that they do not stay cached for later tests in the same
  // process.
  engine::Assets::ClearCache();
}

}  // namespace
