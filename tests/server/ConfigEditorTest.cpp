// The dashboard's configuration editor: what it refuses, how it writes the served document, its
// history and rollback, on a content folder and a database of its own.
#include "server/src/ConfigEditor.h"
#include "server/src/ConfigValidation.h"
#include "server/src/Content.h"
#include "server/src/Database.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using ostrak::devserver::ConfigEditor;
using ostrak::devserver::ConfigProblems;
using ostrak::devserver::Content;
using ostrak::devserver::Database;

// The order matters: it is the order of the scenes in the fixture's build settings, and
// KnownLevels is compared with it element by element.
const std::vector<std::string> EDITOR_LEVELS = {"PinPull_1", "PinPull_2", "RoadCross_1"};

// Returns a fresh value on each call, so a test can damage its copy without affecting others.
// PinPull_2 is known to the build but left out of this list, which gives tests a valid level to
// add.
nlohmann::json ValidConfig() {
  return nlohmann::json::parse(R"({
    "cfgId": "dev-config-1", "pushNotificationMinLevel": 7, "debugCode": "dev", "reviewLevel": 5,
    "showCrossPromote": true, "levelsData": ["PinPull_1", "RoadCross_1"],
    "adsFrequencyDef": {"DelayLoadBanner": 5, "DelayLoadRV": 5, "DelayLoadInt": 30, "Interstitial": 60,
                        "RetryTime": 10, "WaitingTime": 10, "NumOfRetry": 3}})");
}

// Binary mode keeps line endings as they are, which the byte-for-byte comparisons need. A file
// that cannot be opened yields an empty text instead of an error.
std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ConfigProblemsOf, AValidConfigurationHasNone) {
  EXPECT_TRUE(ConfigProblems(ValidConfig(), EDITOR_LEVELS).empty());
}

TEST(ConfigProblemsOf, EachFaultIsNamedInWordsAnOperatorCanActOn) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> change;
    std::string problem;
  };
  // Each case changes one thing in a valid configuration. Positions are reported counting from
  // one, so index 0 is "level 1". The value 3000000000 lies above 2147483647, the largest signed
  // 32-bit number.
  const std::vector<Case> cases = {
      {"unknown level", [](auto& c) { c["levelsData"][1] = "RoadCross_9"; }, "unknown level \"RoadCross_9\""},
      {"empty list", [](auto& c) { c["levelsData"] = nlohmann::json::array(); }, "level list must not be empty"},
      {"level twice", [](auto& c) { c["levelsData"].push_back("PinPull_1"); }, "\"PinPull_1\" is listed twice"},
      {"level not a name", [](auto& c) { c["levelsData"][0] = 3; }, "level 1 of the list is not a name"},
      {"levels not a list", [](auto& c) { c["levelsData"] = "PinPull_1"; }, "must be a list of level names"},
      {"negative time", [](auto& c) { c["adsFrequencyDef"]["Interstitial"] = -5; },
       "\"adsFrequencyDef.Interstitial\" must not be negative"},
      {"negative threshold", [](auto& c) { c["reviewLevel"] = -1; }, "\"reviewLevel\" must not be negative"},
      {"fraction", [](auto& c) { c["pushNotificationMinLevel"] = 2.5; }, "must be a whole number"},
      {"beyond 32 bits", [](auto& c) { c["adsFrequencyDef"]["RetryTime"] = 3000000000LL; }, "is too large"},
      {"timing missing", [](auto& c) { c["adsFrequencyDef"].erase("NumOfRetry"); },
       "\"adsFrequencyDef.NumOfRetry\" is missing"},
      {"unknown timing", [](auto& c) { c["adsFrequencyDef"]["Banner"] = 1; },
       "unknown member \"adsFrequencyDef.Banner\""},
      {"unknown member", [](auto& c) { c["levels"] = nlohmann::json::array(); }, "unknown member \"levels\""},
      {"debug code upper case", [](auto& c) { c["debugCode"] = "Dev"; }, "only the letters a-z and digits"},
      {"empty id", [](auto& c) { c["cfgId"] = ""; }, "\"cfgId\" must be a non-empty text"},
      {"switch as text", [](auto& c) { c["showCrossPromote"] = "yes"; }, "must be true or false"},
  };
  for (const Case& test : cases) {
    nlohmann::json config = ValidConfig();
    test.change(config);
    const auto problems = ConfigProblems(config, EDITOR_LEVELS);
    // Exactly one problem is required, so a fault must not set off follow-up messages: an empty
    // level list, for instance, may not also be reported for something else.
    ASSERT_EQ(problems.size(), 1u) << test.what << ": " << testing::PrintToString(problems);
    EXPECT_NE(problems[0].find(test.problem), std::string::npos) << test.what << ": " << problems[0];
  }
  // When the document is not even an object there is one message, not one for every missing
  // member.
  EXPECT_EQ(ConfigProblems(nlohmann::json::array(), EDITOR_LEVELS).size(), 1u);
  nlohmann::json several = ValidConfig();
  several["reviewLevel"] = -1;
  several["levelsData"] = {"Nope_1"};
  EXPECT_EQ(ConfigProblems(several, EDITOR_LEVELS).size(), 2u) << "every fault is reported at once";
  nlohmann::json noDebugCode = ValidConfig();
  // Unlike "cfgId", which must not be empty, this text may be.
  noDebugCode["debugCode"] = "";
  EXPECT_TRUE(ConfigProblems(noDebugCode, EDITOR_LEVELS).empty()) << "an empty code turns the unlock off";
}

class ConfigEditorTest : public testing::Test {
 protected:
  // Runs before the content folder is opened, which must exist by then.
  bool WriteStartingFiles() const {
    folder.Write("content/config/GameConfig.json", originalText);
    folder.Write("BuildSettings.json",
                 R"({"scenes": ["Scenes/Boot.json", "Scenes/PinPull_1.json", "Scenes/PinPull_2.json",
                                "Scenes/RoadCross_1.json"]})");
    return true;
  }

  std::filesystem::path DocumentFile() const { return folder.path() / "content/config/GameConfig.json"; }
  nlohmann::json Served() const { return nlohmann::json::parse(ReadWhole(DocumentFile())); }

  // The directory's order is unspecified, so the result can only be compared directly while a
  // single entry is expected. Folders are listed as well as files.
  std::vector<std::filesystem::path> FilesBesideTheDocument() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(DocumentFile().parent_path())) {
      files.push_back(entry.path().filename());
    }
    return files;
  }

  // Members are built in the order they are declared, and this order is needed: the folder and the
  // text must exist before the files are written, and the files before the content is opened. They
  // are destroyed in reverse, so the editor goes before the database and content it was given, and
  // the folder goes last.
  testing_support::TempFolder folder;
  const std::string originalText = ValidConfig().dump(2);
  const bool written = WriteStartingFiles();
  Database database{folder.path()};
  Content content{folder.path() / "content"};
  ConfigEditor editor{content, database, folder.path() / "BuildSettings.json"};
};

TEST_F(ConfigEditorTest, TheBuildsLevelsAreItsScenesWithoutTheBootScene) {
  // Scene paths become level names by losing the folder and the extension: "Scenes/PinPull_1.json"
  // gives "PinPull_1". The order of the build settings is kept.
  EXPECT_EQ(editor.KnownLevels(), EDITOR_LEVELS);
}

TEST_F(ConfigEditorTest, ASavedChangeIsServedInTheGamesOrderAndKeptWithTheDocumentItReplaced) {
  nlohmann::json changed = ValidConfig();
  changed["levelsData"] = {"RoadCross_1", "PinPull_2", "PinPull_1"};
  // The result holds either a version number or a list of problems, so testing the version tells
  // whether the change was made.
  const auto change = editor.Save(changed);
  ASSERT_TRUE(change.version) << testing::PrintToString(change.problems);

  EXPECT_EQ(Served(), changed);
  const std::string text = ReadWhole(DocumentFile());
  EXPECT_LT(text.find("\"cfgId\""), text.find("\"levelsData\"")) << "members in the record's order:\n" << text;
  EXPECT_LT(text.find("\"DelayLoadBanner\""), text.find("\"NumOfRetry\""));
  EXPECT_EQ(FilesBesideTheDocument(), std::vector<std::filesystem::path>{"GameConfig.json"})
      << "no temporary file is left behind";

  const auto history = editor.History(10);
  // One save makes two entries, newest first. The document found on disk has to be recorded before
  // it is overwritten, or there would be no way back to it.
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].version, *change.version);
  EXPECT_EQ(history[0].origin, "edited");
  EXPECT_EQ(history[1].origin, "as found");
  EXPECT_EQ(history[1].document, originalText) << "the document as it was before any change, byte for byte";
}

TEST_F(ConfigEditorTest, ARefusedChangeLeavesTheDocumentAndTheHistoryAsTheyWere) {
  nlohmann::json broken = ValidConfig();
  broken["levelsData"] = {"PinPull_1", "Missing_4"};
  const auto change = editor.Save(broken);
  EXPECT_FALSE(change.version);
  ASSERT_EQ(change.problems.size(), 1u);
  EXPECT_EQ(ReadWhole(DocumentFile()), originalText);
  // Validation comes before any recording: even the "as found" entry is missing after a refused
  // first change.
  EXPECT_TRUE(editor.History(10).empty());
}

TEST_F(ConfigEditorTest, ARollbackServesAnEarlierVersionAgainAsANewOne) {
  nlohmann::json first = ValidConfig();
  first["cfgId"] = "first";
  nlohmann::json second = ValidConfig();
  second["cfgId"] = "second";
  // Only the version number is kept from the temporary result. After the second save the history
  // holds three entries: as found, first and second.
  const auto firstVersion = editor.Save(first).version;
  ASSERT_TRUE(firstVersion);
  ASSERT_TRUE(editor.Save(second).version);

  const auto rollback = editor.Rollback(*firstVersion);
  ASSERT_TRUE(rollback.version) << testing::PrintToString(rollback.problems);
  EXPECT_EQ(Served()["cfgId"], "first");
  // A rollback is added as a new entry on top, so the history only grows and the versions in
  // between stay available.
  EXPECT_EQ(editor.History(1).at(0).origin, "rollback to version " + std::to_string(*firstVersion));

  // Back to the document as found, which was never saved through the editor.
  const auto asFound = editor.History(10).back();
  ASSERT_TRUE(editor.Rollback(asFound.version).version);
  // Compared as parsed values, since the text may differ from the original in layout.
  EXPECT_EQ(Served(), ValidConfig());

  // A version that does not exist is an ordinary refusal with a message, not an exception.
  const auto missing = editor.Rollback(999);
  EXPECT_FALSE(missing.version);
  EXPECT_EQ(missing.problems, std::vector<std::string>{"there is no version 999"});
}

TEST_F(ConfigEditorTest, AVersionNamingALevelTheBuildNoLongerHasIsNotPutBack) {
  nlohmann::json withSecond = ValidConfig();
  withSecond["levelsData"] = {"PinPull_2"};
  const auto version = editor.Save(withSecond).version;
  ASSERT_TRUE(version);
  // Puts a document without PinPull_2 back in service, so that a wrongly accepted rollback would
  // show in the final comparison.
  ASSERT_TRUE(editor.Save(ValidConfig()).version);
  // The build settings change after the editor was constructed, so the known levels have to be
  // read again for the rollback and not remembered from the start.
  folder.Write("BuildSettings.json", R"({"scenes": ["Scenes/Boot.json", "Scenes/PinPull_1.json",
                                                     "Scenes/RoadCross_1.json"]})");
  // An old version was valid when it was saved, but it is checked again against the present build
  // before it is served.
  const auto rollback = editor.Rollback(*version);
  EXPECT_FALSE(rollback.version);
  ASSERT_EQ(rollback.problems.size(), 1u);
  EXPECT_NE(rollback.problems[0].find("PinPull_2"), std::string::npos);
  EXPECT_EQ(Served(), ValidConfig());
}

TEST_F(ConfigEditorTest, AWriteThatFailsKeepsNoVersionAndLeavesTheServedDocument) {
  ASSERT_TRUE(editor.Save(ValidConfig()).version);  // the history now holds "as found" and this
  // A folder stands where the document was, so renaming the written temporary file over it fails.
  std::filesystem::remove(DocumentFile());
  // The folder is given a child so that it is not empty, and a file cannot be renamed over it.
  std::filesystem::create_directories(DocumentFile() / "in-the-way");
  nlohmann::json changed = ValidConfig();
  changed["cfgId"] = "never-served";
  // A failed write is thrown, whereas a refused configuration is returned as problems. Callers
  // have to handle both.
  EXPECT_THROW(editor.Save(changed), std::runtime_error);
  // The entry for the new version must not outlive the failed write, or the history would name a
  // document that was not served.
  EXPECT_EQ(editor.History(10).size(), 2u) << "the failed change left no version";
  EXPECT_TRUE(std::filesystem::is_directory(DocumentFile()));
  // The single remaining name now belongs to the blocking folder, which the editor has to leave in
  // place.
  EXPECT_EQ(FilesBesideTheDocument(), std::vector<std::filesystem::path>{"GameConfig.json"})
      << "the temporary file is removed";
}

TEST_F(ConfigEditorTest, TheCurrentDocumentSaysWhyItCannotBeRead) {
  EXPECT_EQ(editor.Current().value(), ValidConfig());
  // The file is changed behind the editor's back and breaks off in the middle, so Current has to
  // read it afresh and return the parse failure as an error value instead of throwing.
  folder.Write("content/config/GameConfig.json", "{\"cfgId\": ");
  const auto unreadable = editor.Current();
  EXPECT_FALSE(unreadable);
  EXPECT_NE(unreadable.error().find("cannot be read"), std::string::npos) << unreadable.error();
}

}  // namespace
