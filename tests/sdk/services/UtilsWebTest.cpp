// Utils: backend request building, the packaged-folder readers and the delayed call.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/net/WebRequest.h"
#include "sdk/BackendMessages.h"
#include "sdk/GameConfig.h"
#include "sdk/JsonHelper.h"
#include "sdk/Utils.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Ostrak::Utils;

// Begin and end come from two separate calls, so this relies on uploadData() returning the same
// container both times.
std::string BodyText(const engine::WebRequest& request) {
  return std::string(request.uploadData().begin(), request.uploadData().end());
}

TEST(UtilsRequestTest, TheTokenAndTheBodyComeOnlyWhenGiven) {
  // The request is only built and inspected, not sent, so nothing has to listen at this address.
  const auto bare = Utils::GetRequest("http://127.0.0.1:9/game/config", "POST");
  EXPECT_FALSE(bare->GetRequestHeader("Ostrak-Token"));
  EXPECT_FALSE(bare->GetRequestHeader("Content-Type"));
  EXPECT_FALSE(bare->hasUploadData());
  // This is the default used when the caller gives no timeout; the full request below overrides it
  // with 7.
  EXPECT_EQ(bare->timeout(), 5);
  EXPECT_TRUE(bare->downloadHandler());

  const std::vector<std::uint8_t> body{'{', '}'};
  const auto full = Utils::GetRequest("http://127.0.0.1:9/game/config", "POST", "secret", body, 7);
  EXPECT_EQ(full->method(), "POST");
  EXPECT_EQ(full->GetRequestHeader("Ostrak-Token"), "secret");
  // The content type is tied to the body: the bare request has neither, this one has both.
  EXPECT_EQ(full->GetRequestHeader("Content-Type"), "application/json");
  EXPECT_EQ(BodyText(*full), "{}");
  EXPECT_EQ(full->timeout(), 7);
}

TEST(UtilsRequestTest, BodiesAreTheRecordsFieldsInDeclarationOrder) {
  const Ostrak::RemoteConfigRequestInfo info{"com.ostrak.puzzles", "u-1", "Android", 12};
  const auto body = Utils::GetBodyRawFromSerializeClass(info);
  // Comparing the whole text fixes the field order, the absence of blanks and the unquoted number.
  // Reordering the fields of the record would change what is sent and fail here.
  EXPECT_EQ(std::string(body.begin(), body.end()),
            R"({"bundleId":"com.ostrak.puzzles","ostrakUid":"u-1","platform":"Android","buildNumber":12})");
}

TEST(UtilsRequestTest, JsonArraysReadThroughTheirWrapper) {
  const auto configs =
      Ostrak::JsonHelper::getJsonArray<Ostrak::ResponseData>(R"([{"message": "a"}, {"message": "b"}])");
  ASSERT_EQ(configs.size(), 2u);
  EXPECT_EQ(configs[1].message, "b");
  // An empty array is a valid result with no elements, whereas an object at the top level or text
  // that breaks off throws, so a caller can tell "none" from "unreadable".
  EXPECT_TRUE(Ostrak::JsonHelper::getJsonArray<Ostrak::ResponseData>("[]").empty());
  EXPECT_THROW(Ostrak::JsonHelper::getJsonArray<Ostrak::ResponseData>(R"({"message": "a"})"), std::invalid_argument);
  EXPECT_THROW(Ostrak::JsonHelper::getJsonArray<Ostrak::ResponseData>("[1, 2"), std::invalid_argument);
}

// The packaged folder of these tests is a folder of their own.
class PackagedFolderTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The root is set after the base class has finished its set-up, so this folder is the one in
    // force when the test body runs.
    engine::Assets::SetRoot(assets_.path());
  }
  // The file goes below StreamingAssets, the folder that the relative names given to the readers
  // start from. The returned full path is for readers that are given a whole path.
  std::filesystem::path Packaged(const std::string& relativePath, const std::string& content) const {
    return assets_.Write("StreamingAssets/" + relativePath, content);
  }
  testing_support::TempFolder assets_;
};

TEST_F(PackagedFolderTest, TextAndBytesArriveThroughTheCallback) {
  Packaged("Localizations/EN.txt", "hello|Hello\n");
  // An optional separates "called with empty text" from "not called", which a plain string could
  // not do.
  std::optional<std::string> text;
  ASSERT_TRUE(
      RunRoutine(Utils::GetStreamingAssetText("Localizations/EN.txt", [&](const std::string& t) { text = t; })));
  EXPECT_EQ(text, "hello|Hello\n");

  std::optional<std::vector<std::uint8_t>> bytes;
  ASSERT_TRUE(RunRoutine(
      Utils::GetStreamingAssetData("Localizations/EN.txt", [&](const std::vector<std::uint8_t>& b) { bytes = b; })));
  ASSERT_TRUE(bytes);
  // Five letters, the bar, five letters and the newline make 12 bytes, so the newline arrives
  // untouched.
  EXPECT_EQ(bytes->size(), 12u);
}

TEST_F(PackagedFolderTest, AMissingFileArrivesEmpty) {
  std::optional<std::string> text;
  ASSERT_TRUE(
      RunRoutine(Utils::GetStreamingAssetText("Localizations/XX.txt", [&](const std::string& t) { text = t; })));
  // An unset optional does not equal "", so this also proves that the callback ran for the missing
  // file.
  EXPECT_EQ(text, "");
}

TEST_F(PackagedFolderTest, SaveFilesArriveAsTheirRecordAndUnreadableOnesAreLogged) {
  Ostrak::GameConfig config;
  config.levelsData = {"PinPull_1", "Stencil_1"};
  // The fixture file is produced by the same SaveFormat that defines the record's stored form, so
  // the test covers a full round trip and needs no stored sample.
  const auto bytes = Ostrak::SaveFormat::Write(config);
  const auto good = Packaged("Config/data.bin", std::string(bytes.begin(), bytes.end()));
  const auto bad = Packaged("Config/broken.bin", "not a save");

  std::optional<Ostrak::GameConfig> received;
  ASSERT_TRUE(RunRoutine(Utils::GetStreamingAssetData<Ostrak::GameConfig>(
      good.string(), [&](const Ostrak::GameConfig& c) { received = c; })));
  EXPECT_EQ(received, config);

  // Without the reset, the record from the good file would still be there and hide whether the
  // broken one called back.
  received.reset();
  ASSERT_TRUE(RunRoutine(Utils::GetStreamingAssetData<Ostrak::GameConfig>(
      bad.string(), [&](const Ostrak::GameConfig& c) { received = c; })));
  EXPECT_FALSE(received);
  EXPECT_TRUE(Logged("broken.bin: not a binary-formatter stream"));

  // A failing consumer is logged, not thrown into the frame loop.
  ASSERT_TRUE(RunRoutine(Utils::GetStreamingAssetData<Ostrak::GameConfig>(
      good.string(), [](const Ostrak::GameConfig&) { throw std::runtime_error("consumer broke"); })));
  EXPECT_TRUE(Logged("consumer broke"));
}

TEST_F(PackagedFolderTest, DelayRunCallsBackAfterItsGameTime) {
  int calls = 0;
  StartRoutine(Utils::DelayRun(0.5f, [&] { ++calls; }));
  // With a frame step of 1/60 s, 29 frames are about 0.48 s and 31 about 0.52 s. The frame at
  // exactly 0.5 s is left open, since rounding could put it on either side.
  RunFrames(29);
  EXPECT_EQ(calls, 0);
  RunFrames(2);
  EXPECT_EQ(calls, 1);
  // There is nothing to assert for an empty callback: the test passes if the frames that cover the
  // 0.1 s run without a crash.
  StartRoutine(Utils::DelayRun(0.1f, nullptr));
  RunFrames(10);
}

}  // namespace
}  // namespace services_test
