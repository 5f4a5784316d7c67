// Resource bundles: what the game's bundle holds, assets taken out by name, unloading, and bundle
// files that are damaged or not bundles at all.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "support/LogCapture.h"
#include "sdk/ResourceBundle.h"

namespace {

// Bundles are handled here as strings of bytes: read from the build, written by
// ResourceBundleFile::Write, or put together by hand to be wrong in one particular way.
// LoadFromMemory checks the header and index and returns either a bundle or an error text.
// LoadAsset then makes single assets by name, and its failures come back as null with a line in
// the log. Files are read in binary mode so that no byte is altered; one that cannot be opened
// gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The path has to be relative, because appending an absolute one would replace the assets folder
// instead of extending it.
std::string BuiltFile(const char* relativePath) {
  std::filesystem::path file = OSTRAK_ASSETS_DIR;
  file /= relativePath;
  return ReadFile(file);
}

const std::string kRegular = R"({"type": "Material", "fields": {"shader": "Text"}})";

// An entry holds name, type, the name of a font's material, and the bytes. "font" refers to
// "font_regular", which stands after it in the list, so the material is found by name and not by
// order.
std::vector<ResourceBundleEntry> SmallBundle() {
  return {{"font", "Font", "font_regular", BuiltFile("Fonts/DejaVuSans.ttf")},
          {"font_regular", "Material", "", kRegular},
          {"font_outline", "Material", "",
           R"({"type": "Material", "fields": {"shader": "Text", "keywords": ["OUTLINE_ON"]}})"}};
}

TEST(ResourceBundle, TheGamesCjkBundleHoldsTheFontAndItsMaterialsUnderLowerCaseNames) {
  const std::string bytes = BuiltFile("StreamingAssets/Fonts/CJK");
  auto loaded = ResourceBundle::LoadFromMemory(bytes);
  ASSERT_TRUE(loaded) << loaded.error();
  auto bundle = std::move(loaded).value();
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"cjkfont", "cjkfont_regular", "cjkfont_outline"}));
  auto font = bundle->LoadAsset<engine::Font>("cjkfont");
  ASSERT_TRUE(font);
  // One character each of Japanese kana, Chinese characters and Korean Hangul, since one font has
  // to serve all three scripts.
  for (char32_t c : {U'あ', U'中', U'한'}) EXPECT_TRUE(font->HasCharacter(c));
  ASSERT_TRUE(font->material());
  // Compares pointers: the font carries the same material object that the bundle hands out by
  // name, not a second copy.
  EXPECT_EQ(font->material(), bundle->LoadAsset("cjkfont_regular"));
  auto outline = bundle->LoadAsset<engine::Material>("cjkfont_outline");
  ASSERT_TRUE(outline);
  EXPECT_TRUE(outline->IsKeywordEnabled("OUTLINE_ON"));
}

TEST(ResourceBundle, AssetsAreMadeOnceAndOutliveTheUnloadedBundle) {
  auto loaded = ResourceBundle::LoadFromMemory(ResourceBundleFile::Write(SmallBundle()));
  ASSERT_TRUE(loaded) << loaded.error();
  auto bundle = std::move(loaded).value();
  auto font = bundle->LoadAsset<engine::Font>("font");
  ASSERT_TRUE(font);
  // A second request returns the same object, so changes made to a loaded asset are seen by
  // everyone who holds it.
  EXPECT_EQ(bundle->LoadAsset("font"), font);
  EXPECT_EQ(font->material()->shaderName(), "Text");

  bundle->Unload();
  EXPECT_TRUE(bundle->isUnloaded());
  EXPECT_TRUE(font->HasCharacter(U'A'));
  // The capture starts after the successful loads, so the single entry expected below can only
  // come from the refused one.
  testing_support::LogCapture log;
  EXPECT_FALSE(bundle->LoadAsset("font_outline"));
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].text, "[AssetBundle]The bundle is unloaded; cannot load font_outline");
}

TEST(ResourceBundle, AssetsThatCannotBeMadeAreReportedByName) {
  // The index of this bundle is sound, so it loads; each entry fails only when asked for. In
  // order: a font naming itself as its material, which must end in a report and not in endless
  // recursion, unreadable JSON, a type that differs from the index, an unknown field name, bytes
  // that are no font, and a material the bundle lacks.
  std::vector<ResourceBundleEntry> entries = {
      {"looping", "Font", "looping", "not a font"},
      {"broken", "Material", "", "{not json"},
      {"mislabelled", "Material", "", R"({"type": "Sprite", "fields": {}})"},
      {"misspelt", "Material", "", R"({"type": "Material", "fields": {"shadr": "Text"}})"},
      {"garbage font", "Font", "", "not a font"},
      {"no material", "Font", "missing", BuiltFile("Fonts/DejaVuSans.ttf")},
  };
  auto loaded = ResourceBundle::LoadFromMemory(ResourceBundleFile::Write(entries));
  ASSERT_TRUE(loaded) << loaded.error();
  auto bundle = std::move(loaded).value();
  testing_support::LogCapture log;
  for (const auto& entry : entries) {
    EXPECT_FALSE(bundle->LoadAsset(entry.name)) << entry.name;
    bool reported = false;
    // The log is not cleared between entries, so the match includes the entry's own name.
    for (const auto& line : log.entries) reported |= line.text.starts_with("[AssetBundle]" + entry.name + " - ");
    EXPECT_TRUE(reported) << entry.name;
  }
  EXPECT_FALSE(bundle->LoadAsset("absent"));
  EXPECT_EQ(log.entries.back().text, "[AssetBundle]The bundle has no asset absent");
}

TEST(ResourceBundle, DamagedFilesAreRefusedWithTheReason) {
  const std::string good = ResourceBundleFile::Write({{"a", "Material", "", kRegular}});
  std::string wrongVersion = good;
  // Bytes 0 to 7 hold the format's mark, 8 to 11 the version and 12 to 15 the length of the index,
  // both lowest byte first. Setting byte 8 to 2 therefore makes version 2.
  wrongVersion[8] = 2;
  std::string indexTooLong = good;
  // Filling the two low bytes of the length claims an index of at least 65535 bytes, far more than
  // this small file holds.
  indexTooLong[12] = static_cast<char>(0xFF);
  indexTooLong[13] = static_cast<char>(0xFF);
  // Builds a file with a correct header around any index text, followed by the four data bytes
  // "data". The offsets in the cases below count from the first of those four.
  const auto withIndex = [](const std::string& index) {
    std::string bytes = "OSTRAKRB";
    // The length is given because a string built from the literal alone would end at its first
    // zero byte.
    bytes += std::string("\x01\0\0\0", 4);
    const uint32_t size = static_cast<uint32_t>(index.size());
    // Writes the length lowest byte first: 300, or 0x12C, becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((size >> shift) & 0xFF));
    return bytes + index + "data";
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // With four data bytes, offset 2 and size 3 end at 5 and are refused. In the huge case, 1 +
  // 18446744073709551615 wraps round to 0 in 64 bits, so a bounds check that simply added the two
  // would let it through.
  const Case cases[] = {
      {"empty", "", "not a resource bundle"},
      {"text file", "UI_NEXT|Next\nUI_RETRY|Retry\n", "not a resource bundle"},
      {"later version", wrongVersion, "bundle format version 2 is not supported"},
      {"cut index", indexTooLong, "the bundle's index is cut short"},
      {"index not json", withIndex("{assets"), "the bundle's index is not readable"},
      {"no asset list", withIndex(R"({"things": []})"), "the bundle's index is not readable"},
      {"entry without size", withIndex(R"({"assets": [{"name": "a", "type": "Font", "offset": 0}]})"),
       "asset 0 needs a name, a type, an offset and a size"},
      {"negative offset", withIndex(R"({"assets": [{"name": "a", "type": "Font", "offset": -1, "size": 1}]})"),
       "asset 0 needs a name, a type, an offset and a size"},
      {"past the end", withIndex(R"({"assets": [{"name": "a", "type": "Font", "offset": 2, "size": 3}]})"),
       "asset \"a\" lies outside the bundle's data"},
      {"huge size",
       withIndex(R"({"assets": [{"name": "a", "type": "Font", "offset": 1, "size": 18446744073709551615}]})"),
       "asset \"a\" lies outside the bundle's data"},
      {"repeated name", withIndex(R"({"assets": [{"name": "a", "type": "Font", "offset": 0, "size": 1},
                                {"name": "a", "type": "Font", "offset": 1, "size": 1}]})"),
       "asset 1 has an empty or repeated name \"a\""},
  };
  for (const Case& c : cases) {
    const auto refused = ResourceBundle::LoadFromMemory(c.bytes);
    EXPECT_FALSE(refused) << c.name;
    EXPECT_EQ(refused.error(), c.reason) << c.name;
  }
}

}  // namespace
