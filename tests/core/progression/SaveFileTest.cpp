// "game.bin": what reaches the disk, what a file of another version or a torn file gives back,
// and the thresholds that ride on the same NextLevel.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "events/BasicEvent.h"
#include "core/progression/ProgressionFixture.h"
#include "sdk/OfflineData.h"

namespace progression_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps the order given, so a file is spelled as its header followed by its records: a header and
// three records make 4 + 3 * 16 = 52 bytes.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// The length must not exceed the size, or resize would pad with zeros instead of cutting.
Bytes Prefix(Bytes bytes, size_t length) {
  bytes.resize(length);
  return bytes;
}

class SaveFileTest : public ProgressionFixture {};

TEST_F(SaveFileTest, TheFileHoldsExactlyTheDigestsInAscendingOrder) {
  StartWith({"PinPull_1", "RoadCross_1", "Stencil_1"});
  PlayOrder(3);
  // PlayOrder(3) advanced only twice; this third call records Stencil_1 and brings the count to 3.
  App().NextLevel();
  // Ascending by the digests' upper halves (bytes 8 to 15, little-endian), which here differs from
  // the order of their lower halves and from the order of play.
  EXPECT_EQ(SaveFileBytes(), Join({Header(1, 3), Record("PinPull_1"), Record("Stencil_1"), Record("RoadCross_1")}));
  // The expected file above is built with Record too, so one literal byte ties that helper to a
  // known digest.
  EXPECT_EQ(Record("Stencil_1").front(), 0x3d) << "the reference digest";
}

TEST_F(SaveFileTest, ASavedGameComesBackInTheNextRun) {
  StartWith({"PinPull_1", "RoadCross_1", "Stencil_1"});
  App().NextLevel();
  Restart();
  StartWith({"PinPull_1", "RoadCross_1", "Stencil_1"});
  EXPECT_EQ(App().NumPlayedLevels(), 1);
  EXPECT_EQ(App().GetLevelName(), "RoadCross_1");
  EXPECT_EQ(App().GetLevelNumber(), 2);
}

struct LoadCase {
  // Ends up in the generated test name, so it must be unique and hold no spaces or punctuation.
  const char* name;
  // Empty means that no file is written at all, not a file of zero bytes.
  Bytes file;
  std::vector<std::string> played;  // of A_1, B_1, C_1
  bool logsError;
};

class LoadingASaveFile : public ProgressionFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadingASaveFile, KeepsWhatCanBeReadAndSaysWhyItStopped) {
  const LoadCase& c = GetParam();
  if (!c.file.empty()) WriteSaveFile(c.file);
  StartWith({"A_1", "B_1", "C_1"});
  std::vector<std::string> played;
  // The letter gives the level's place in the list: A_1 is 0, C_1 is 2. A level counts as played
  // when its index is missing from LevelIndices, so with A_1 and C_1 on record only index 1
  // remains.
  for (const char* level : {"A_1", "B_1", "C_1"})
    if (std::find(App().LevelIndices().begin(), App().LevelIndices().end(), static_cast<int>(level[0] - 'A')) ==
        App().LevelIndices().end())
      played.push_back(level);
  EXPECT_EQ(played, c.played);
  const auto lines = log.Lines();
  // Both the prefix and the phrase are required, so another logged exception does not pass for a
  // truncated file.
  const bool logged = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("[Exception Catched]", 0) == 0 && line.find("ends inside") != std::string::npos;
  });
  EXPECT_EQ(logged, c.logsError);
}

// CutInsideARecord promises two records, 36 bytes, but holds 4 + 16 + 11 = 31: B_1 is whole and
// kept, and the partial A_1 is dropped with an error. CutInsideTheCount ends after one of the two
// count bytes, so nothing is read. VersionZeroIsEmpty holds a complete record that is ignored
// without an error.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadingASaveFile,
    ::testing::Values(
        LoadCase{"NoFile", {}, {}, false},
        LoadCase{"VersionZeroIsEmpty", Join({Header(0, 1), Record("A_1")}), {}, false},
        LoadCase{"VersionTwoReadsAsOne", Join({Header(2, 2), Record("A_1"), Record("C_1")}), {"A_1", "C_1"}, false},
        LoadCase{"CutInsideARecord", Join({Header(1, 2), Record("B_1"), Prefix(Record("A_1"), 11)}), {"B_1"}, true},
        LoadCase{"CutInsideTheCount", Bytes{1, 0, 2}, {}, true},
        LoadCase{"UnknownRecordsAreKeptButNameNoLevel", Join({Header(1, 1), Record("Z_1")}), {}, false}),
    [](const auto& test) { return std::string(test.param.name); });

// A directory in the file's place makes opening it for writing fail even for root, whom permission
// bits would not stop.
TEST_F(SaveFileTest, AnUnwritableSaveFileIsLoggedAndPlayGoesOn) {
  std::filesystem::create_directory(SaveFile());  // a folder where the file should be
  GameApplication& app = StartWith({"A_1", "B_1"});
  EXPECT_TRUE(app.NextLevel());
  EXPECT_EQ(app.GetLevelName(), "B_1");
  EXPECT_EQ(app.SavedLevelHashes().size(), 1u) << "kept in memory";
  const auto lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.rfind("[Exception Catched]", 0) == 0; }));
}

TEST_F(SaveFileTest, TheRatingRequestComesOnceWhenTheFifthLevelIsReached) {
  const std::vector<std::string> levels{"A_1", "B_1", "C_1", "D_1", "E_1", "F_1", "G_1"};
  GameApplication& app = StartWith(levels);
  // The loop bound of 4 and the position of 5 below both rest on this default.
  ASSERT_EQ(app.RatingMinLevel, 5);
  for (int position = 1; position <= 4; ++position) {
    app.NextLevel();
    RunFrames(1);
    EXPECT_TRUE(ViewsOn(UILayer::OVERLAY).empty()) << "at position " << position;
  }
  app.NextLevel();
  EXPECT_EQ(app.LevelIndexPos(), 5);
  RunFrames(30);
  EXPECT_EQ(ViewsOn(UILayer::OVERLAY), std::vector<std::string>{"RateView"});
  EXPECT_TRUE(Ostrak::OfflineData::GetBool(GameApplication::HAS_SHOW_RATE));

  views->PopView(UILayer::OVERLAY);
  RunFrames(30);
  // The sixth advance of this run: A_1 to F_1 are now recorded, which leaves G_1 for the run after
  // the restart. From there on the test calls App() again, because app refers to the instance that
  // Restart destroys.
  app.NextLevel();
  Restart();
  StartWith(levels);
  App().NextLevel();
  RunFrames(30);
  EXPECT_TRUE(ViewsOn(UILayer::OVERLAY).empty()) << "never again, also not after a restart";
}

TEST_F(SaveFileTest, PlayedLevelsCountTowardsTheThresholds) {
  StartWith({"A_1", "B_1", "C_1"});
  PlayOrder(3);
  // Three advances stay below the default threshold of 5, so the first run does not use up the
  // one-time request.
  App().NextLevel();
  Restart();
  GameApplication& app = App();
  // Set on the instance made after the restart, which StartWith keeps using. Neither the position
  // of 1 nor the 3 played levels would reach 4 alone.
  app.RatingMinLevel = 4;
  StartWith({"A_1", "B_1", "C_1", "D_1", "E_1"});
  app.NextLevel();  // position 1 + 3 played
  RunFrames(30);
  EXPECT_EQ(ViewsOn(UILayer::OVERLAY), std::vector<std::string>{"RateView"});
}

TEST_F(SaveFileTest, ThePushRegistrationChannelIsRaisedOncePerRun) {
  auto channel = std::make_shared<BasicEvent>();
  int raised = 0;
  engine::SceneObject& object = *engine::SceneObject::Create("Listener");
  // The object stays inactive until Event and Response are filled in, so the listener first
  // becomes active with its channel already in place.
  object.SetActive(false);
  auto* listener = object.AddComponent<BasicEventListener>();
  listener->Event = channel;
  listener->Response.AddListener([&] { ++raised; });
  object.SetActive(true);

  GameApplication& app = App();
  app.InitPushMessagingEvent = channel;
  // The first advance reaches position 1, below this threshold, and the second reaches 2 and
  // raises the channel.
  app.PushNotificationMinLevel = 2;
  StartWith({"A_1", "B_1", "C_1", "D_1"});
  app.NextLevel();
  EXPECT_EQ(raised, 0);
  app.NextLevel();
  EXPECT_EQ(raised, 1);
  // Position 3 is past the threshold as well, so an unchanged count shows that the channel is not
  // raised again.
  app.NextLevel();
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace progression_test
