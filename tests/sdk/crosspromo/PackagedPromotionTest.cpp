// The promotion packaged with the game: what the build's tool wrote, how the game reads it, and
// what the tool refuses to ship.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "sdk/crosspromo/CrossPromoTest.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/JsonRecord.h"
#include "engine/render/Texture2D.h"
#include "support/Succeeded.h"
#include "support/TempFolder.h"

namespace crosspromo_test {
namespace {

using Ostrak::CrossPromoResponse;

// Reads the whole file in binary mode, so the sheet's bytes come through unchanged. A file that
// cannot be opened gives an empty string, and the parse or image load that follows then fails the
// test.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the tool; returns its exit code and what it said.
std::pair<int, std::string> RunTool(const std::string& arguments) {
  // Appended piece by piece: GCC 12 warns wrongly about the chained operator+ form.
  std::string command = OSTRAK_BINARY_DIR;
  // The arguments reach the shell unquoted, so spaces separate them and a path with a space in it
  // would be split in two.
  command += "/ostrak-promogen ";
  command += arguments;
  // popen hands back standard output alone. The reasons for a refusal are looked for in this text,
  // so standard error is joined to it.
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  // -1 lies outside the 0 to 255 of a real exit code, so a tool that could not be run cannot pass
  // for one that refused.
  if (!pipe) return {-1, ""};
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // pclose waits for the tool and returns a wait status, not the exit code itself. The code is
  // taken from it when the tool ended by itself; a tool killed by a signal counts as -1.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class PackagedPromotionTest : public CrossPromoTest {};

TEST_F(PackagedPromotionTest, TheGameReadsThePackagedPromotionAndItsSheet) {
  LoadDefault();
  ASSERT_TRUE(promo().HasDefaultCrossPromo());
  const auto& packaged = promo().DefaultData();
  EXPECT_EQ(packaged.response.name, "Stack Tower");
  EXPECT_EQ(packaged.response.bundleId, "com.ostrak.stacktower");
  ASSERT_TRUE(packaged.texture);
  // 512 by 256 pixels cut in a grid of 4 by 2 gives frames of 128 by 128, the frame size the pixel
  // comparison below relies on.
  EXPECT_EQ(packaged.textureSize, glm::vec2(512, 256));
  EXPECT_EQ(packaged.gridSize, glm::vec2(4, 2));
  // The sheet has frames that differ: it moves.
  const auto& sheet = *packaged.texture;
  // Compares the first two frames of the row starting at y = 128, taking each fourth pixel both
  // ways: 32 by 32, or 1024 samples. More than 10 must differ, so a sheet that repeats one still
  // picture fails.
  int changed = 0;
  for (int y = 0; y < 128; y += 4)
    for (int x = 0; x < 128; x += 4)
      changed += sheet.GetPixel32(x, 128 + y) == sheet.GetPixel32(128 + x, 128 + y) ? 0 : 1;
  EXPECT_GT(changed, 10);
}

TEST_F(PackagedPromotionTest, WithoutPackagedFilesThereIsNoDefault) {
  testing_support::TempFolder assets;
  // The folder for packaged files exists but is empty, so what is tested is missing files and not
  // a missing folder.
  std::filesystem::create_directories(assets.path() / "StreamingAssets");
  engine::CommandLine commandLine;
  commandLine.headless = true;
  commandLine.dataDir = data_.path().string();
  commandLine.assetsDir = assets.path().string();
  // Points the application at the empty assets in place of the shipped ones. This has to come
  // before LoadDefault(), which would otherwise find the real promotion.
  ASSERT_TRUE(testing_support::Succeeded(engine::Application::Configure(commandLine, assets.path())));
  LoadDefault();
  EXPECT_FALSE(promo().HasDefaultCrossPromo());
}

// A source with all its members is accepted even though its link members are empty. Frames of 64
// by 64 in the 4 by 2 grid make a sheet of 256 by 128 pixels.
TEST(PromotionToolTest, TheToolWritesTheAnswerTextAndASheetCutAtItsResolution) {
  testing_support::TempFolder folder;
  const auto source = folder.Write("promotion.json", R"({"imageLink": "", "clickedLink": "", "name": "Tiny Tower",
    "impressionLink": "", "campaignId": "launch", "bundleId": "com.ostrak.tiny", "appId": "7", "resolution": "64x64"})");
  const auto data = folder.path() / "cp_def.bin";
  const auto image = folder.path() / "cp_def_img.bin";
  const auto [code, output] = RunTool(source.string() + " " + data.string() + " " + image.string());
  // The output is streamed into the failure message, so a failing run shows the tool's own reason.
  ASSERT_EQ(code, 0) << output;
  CrossPromoResponse written;
  ASSERT_TRUE(engine::FromJsonText(ReadFile(data), written));
  EXPECT_EQ(written.name, "Tiny Tower");
  EXPECT_EQ(written.campaignId, "launch");
  engine::Texture2D sheet;
  ASSERT_TRUE(sheet.LoadImage(ReadFile(image)));
  EXPECT_EQ(sheet.width(), 256);
  EXPECT_EQ(sheet.height(), 128);
}

TEST(PromotionToolTest, TheToolRefusesAPromotionItCouldNotShip) {
  // Pairs of a source and a fragment of the message it must cause. Apart from the first and the
  // last, each source has the required members and breaks a single rule, so the message shows
  // which check refused it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "X"})", "lacks the member"},
      {R"({"imageLink": "", "clickedLink": "", "name": "X", "impressionLink": "", "campaignId": "", "bundleId": "a",
           "appId": "", "resolution": "64x64", "extra": 1})",
       "unknown member \"extra\""},
      {R"({"imageLink": "", "clickedLink": "", "name": "", "impressionLink": "", "campaignId": "", "bundleId": "a",
           "appId": "", "resolution": "64x64"})",
       "needs a name"},
      {R"({"imageLink": "", "clickedLink": "", "name": "X", "impressionLink": "", "campaignId": "", "bundleId": "a",
           "appId": "", "resolution": "wide"})",
       "names no frame width"},
      {R"({"imageLink": "", "clickedLink": "", "name": "X", "impressionLink": "", "campaignId": "", "bundleId": "a",
           "appId": "", "resolution": "4096x4096"})",
       "outside"},
      {"[1, 2]", "one JSON object"},
  };
  for (const auto& [text, reason] : cases) {
    // A folder for each case: a data file written by an earlier one cannot disturb the check that
    // none exists.
    testing_support::TempFolder folder;
    const auto source = folder.Write("promotion.json", text);
    const auto data = folder.path() / "cp_def.bin";
    const auto [code, output] = RunTool(source.string() + " " + data.string() + " " + (folder.path() / "img").string());
    EXPECT_EQ(code, 1) << text;
    EXPECT_NE(output.find(reason), std::string::npos) << output;
    // A refusal must leave no data file behind, or a build could pick up the result of a failed
    // run.
    EXPECT_FALSE(std::filesystem::exists(data)) << text;
  }
  // Called without arguments the tool ends with 2, which keeps wrong usage apart from a refused
  // source, which ends with 1.
  EXPECT_EQ(RunTool("").first, 2);
}

}  // namespace
}  // namespace crosspromo_test
