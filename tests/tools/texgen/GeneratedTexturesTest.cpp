// Checks the pictures the build generated into the assets folder against their manifest, as the game
// will import them.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tools/texgen/DecodedPng.h"

namespace {

// The manifest's entries, held for the whole test (a range-for over a member of a temporary would not be).
nlohmann::json ManifestEntries() { return nlohmann::json::parse(ReadManifestText()).at("textures"); }

TEST(TexGenOutput, EveryEntryIsAPngOfTheStatedSize) {
  const nlohmann::json entries = ManifestEntries();
  ASSERT_TRUE(entries.is_array());
  // With no entries the loop below would check nothing and the test would still pass.
  ASSERT_FALSE(entries.empty());
  for (const auto& entry : entries) {
    const std::string file = entry.at("file");
    const auto bytes = ReadBytes(AssetsRoot() / file);
    // A file that cannot be opened reads as no bytes, so it is reported here as missing and not as
    // a decoding error.
    ASSERT_FALSE(bytes.empty()) << file << " is missing";
    const auto png = DecodePng(bytes);
    ASSERT_TRUE(png) << file << ": " << png.error();
    EXPECT_EQ(png->width, entry.at("width").get<int>()) << file;
    EXPECT_EQ(png->height, entry.at("height").get<int>()) << file;
  }
}

TEST(TexGenOutput, FilesAreUniqueAndBelowTheTexturesFolder) {
  std::set<std::string> seen;
  for (const auto& entry : ManifestEntries()) {
    const std::string file = entry.at("file");
    // A search that may start no later than position 0 either matches there or returns npos, which
    // makes this a test for the prefix.
    EXPECT_EQ(file.rfind("Textures/", 0), 0u) << file;
    EXPECT_EQ(std::filesystem::path(file).extension(), ".png") << file;
    // insert reports false for a name already in the set. Names are compared exactly, so two that
    // differ only in case count as different files.
    EXPECT_TRUE(seen.insert(file).second) << file << " is listed twice";
  }
}

TEST(TexGenOutput, SpritesHaveAPivotInsideAndSliceBordersBelowHalfTheirSize) {
  int sliced = 0;
  for (const auto& entry : ManifestEntries()) {
    const std::string file = entry.at("file");
    // Other types must carry neither key. The continue is needed as well, because at() below
    // throws on a key that is not there.
    if (entry.at("type") != "sprite") {
      EXPECT_FALSE(entry.contains("border")) << file;
      EXPECT_FALSE(entry.contains("pivot")) << file;
      continue;
    }
    const float px = entry.at("pivot").at("x");
    const float py = entry.at("pivot").at("y");
    // The pivot is a fraction of the picture's size, and both ends are allowed, so it may sit
    // right on an edge.
    EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << file;
    EXPECT_GT(entry.at("pixelsPerUnit").get<float>(), 0) << file;
    const auto& border = entry.at("border");
    const int width = entry.at("width");
    const int height = entry.at("height");
    for (const char* side : {"left", "right"}) {
      EXPECT_GE(border.at(side).get<int>(), 0) << file;
      // With each side strictly below half, left and right together always leave a middle to
      // stretch: at width 64, borders of 31 and 31 leave 2 columns, while 32 is refused.
      EXPECT_LT(border.at(side).get<int>() * 2, width) << file << " " << side;
    }
    for (const char* side : {"top", "bottom"}) {
      EXPECT_GE(border.at(side).get<int>(), 0) << file;
      EXPECT_LT(border.at(side).get<int>() * 2, height) << file << " " << side;
    }
    // The comparison binds tighter than +=, so this adds 1 for a sprite with some border and 0 for
    // one with none, not the border widths.
    sliced += border.at("left").get<int>() + border.at("right").get<int>() + border.at("top").get<int>() +
                  border.at("bottom").get<int>() >
              0;
  }
  EXPECT_GT(sliced, 0) << "no sprite is 9-sliced";
}

// A 9-sliced sprite is stretched sideways by repeating its middle columns; anything there that is not
// the same in every column smears when a view is wider than the picture.
TEST(TexGenOutput, SlicedSpritesHaveUniformMiddleColumns) {
  for (const auto& entry : ManifestEntries()) {
    if (entry.at("type") != "sprite") {
      continue;
    }
    const int left = entry.at("border").at("left");
    const int right = entry.at("border").at("right");
    // Only the side borders matter for columns; a sprite sliced just at its top and bottom is left
    // out.
    if (left == 0 && right == 0) {
      continue;
    }
    const std::string file = entry.at("file");
    const auto decoded = DecodePng(ReadBytes(AssetsRoot() / file));
    ASSERT_TRUE(decoded) << file << ": " << decoded.error();
    const DecodedPng& png = *decoded;
    // Compared as shown, colour weighted by alpha: a clear pixel's colour is never seen.
    const auto shown = [&](int x, int y, int c) {
      const std::uint8_t* p = png.Pixel(x, y);
      // Red 200 at alpha 128 is compared as 200 * 128 / 255 = 100. Alpha itself is compared
      // unweighted, so black that fades out is still noticed although its weighted colour stays 0.
      return c == 3 ? p[3] : p[c] * p[3] / 255;
    };
    int worst = 0;
    for (int y = 0; y < png.height; ++y) {
      // Column left is the first of the stretched middle and serves as the reference for its row.
      // With width 64 and borders of 20, columns 21 to 43 are compared with column 20.
      for (int x = left + 1; x < png.width - right; ++x) {
        for (int c = 0; c < 4; ++c) {
          worst = std::max(worst, std::abs(shown(x, y, c) - shown(left, y, c)));
        }
      }
    }
    // The largest difference is kept so that a picture fails once and not once per pixel. Every
    // column is measured against the same reference, so a slow gradient adds up and is caught even
    // where neighbours differ by only 1.
    EXPECT_LE(worst, 2) << file << " changes across its stretched middle";
  }
}

TEST(TexGenOutput, SheetsDivideIntoWholeFrames) {
  int sheets = 0;
  for (const auto& entry : ManifestEntries()) {
    if (!entry.contains("grid")) {
      continue;
    }
    ++sheets;
    const int columns = entry.at("grid").at("columns");
    const int rows = entry.at("grid").at("rows");
    // These stop the test before the remainders below could divide by zero.
    ASSERT_GT(columns, 0);
    ASSERT_GT(rows, 0);
    // A remainder would leave a strip that belongs to no frame: 100 pixels in 3 columns leave 1
    // over.
    EXPECT_EQ(entry.at("width").get<int>() % columns, 0) << entry.at("file");
    EXPECT_EQ(entry.at("height").get<int>() % rows, 0) << entry.at("file");
  }
  // Entries without a grid are passed over, so this makes sure that at least one sheet was really
  // checked.
  EXPECT_GT(sheets, 0);
}

// Views and levels refer to these pictures by name; a rename here breaks them silently.
TEST(TexGenOutput, ThePicturesTheGameAsksForExist) {
  std::set<std::string> files;
  for (const auto& entry : ManifestEntries()) {
    files.insert(entry.at("file"));
  }
  // Paths are relative to the Textures folder; the lookup below adds that prefix, which the
  // manifest's own names carry.
  const char* const expected[] = {
      "UI/panel_rounded.png",
      "UI/button_green.png",
      "UI/icon_settings.png",
      "UI/icon_retry.png",
      "UI/icon_skip.png",
      "UI/icon_next.png",
      "UI/icon_close.png",
      "UI/icon_sound_on.png",
      "UI/icon_sound_off.png",
      "UI/icon_music_on.png",
      "UI/icon_music_off.png",
      "UI/toggle_on.png",
      "UI/toggle_off.png",
      "UI/badge_win.png",
      "UI/badge_lose.png",
      "UI/bubble_hint.png",
      "UI/star_full.png",
      "UI/star_empty.png",
      "UI/progress_bar_bg.png",
      "UI/progress_bar_fill.png",
      "UI/progress_circle_mask.png",
      "UI/progress_circle_ring.png",
      "UI/progress_circle_half.png",
      "UI/hand_pointer.png",
      "UI/confetti_pieces.png",
      "UI/soft_shadow_blob.png",
      "Splash/logo.png",
      "Splash/background.png",
      "Ads/banner_frame.png",
      "Ads/ad_card.png",
      "Ads/close_button.png",
      "Ads/countdown_ring.png",
      "CrossPromo/promo_frame.png",
      "Characters/face_normal.png",
      "Characters/face_happy.png",
      "Characters/face_sad.png",
      "PinPull/knot.png",
      "PinPull/pin_start.png",
      "PinPull/pin_middle.png",
      "PinPull/pin_end.png",
      "PinPull/wood_tile.png",
      "PinPull/stone_tile.png",
      "PinPull/sky_backdrop.png",
      "PinPull/gem.png",
      "PinPull/dissolve_noise.png",
      "Stencil/paper.png",
      "Road/asphalt.png",
      "Road/road_lane.png",
      "Road/zebra_crossing.png",
      "Road/pavement.png",
      "Road/grass.png",
      "Road/car_palette.png",
      "Road/car_windows.png",
      "Road/hotdog_icon.png",
  };
  for (const char* file : expected) {
    // This asks only whether the manifest lists the picture. That each listed file is there and
    // decodes is checked by EveryEntryIsAPngOfTheStatedSize.
    EXPECT_TRUE(files.count(std::string("Textures/") + file)) << file;
  }
}

// The list of languages comes from the game's own data, so a language added there without a
// picture fails here with no change to this test.
TEST(TexGenOutput, EveryLanguageOfTheLanguageDataHasItsPicture) {
  const auto bytes = ReadBytes(AssetsRoot() / "Data" / "LanguageData.json");
  ASSERT_FALSE(bytes.empty());
  const nlohmann::json data = nlohmann::json::parse(std::string(bytes.begin(), bytes.end()));
  std::set<std::string> files;
  for (const auto& entry : ManifestEntries()) {
    files.insert(entry.at("file"));
  }
  const auto& infos = data.at("fields").at("infos");
  // An empty list would let the loop pass without looking up a single picture.
  ASSERT_FALSE(infos.empty());
  for (const auto& info : infos) {
    // The name goes into the path as it stands, case included: a Name of EN needs
    // Textures/UI/Languages/EN.png.
    const std::string code = info.at("Name");
    EXPECT_TRUE(files.count("Textures/UI/Languages/" + code + ".png")) << code;
  }
}

}  // namespace
