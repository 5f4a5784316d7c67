// The packaged default configuration and the tool that writes it at build time.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/JsonRecord.h"
#include "sdk/GameConfig.h"
#include "sdk/Utils.h"
#include "support/TempFolder.h"

namespace services_test {
namespace {

// Two levels up from the test data folder: a folder such as tests/data below the root leads back
// to the root.
const std::filesystem::path SOURCE_ROOT = std::filesystem::path(OSTRAK_TEST_DATA_DIR).parent_path().parent_path();
const std::filesystem::path DEFAULT_SOURCE = SOURCE_ROOT / "tools/configgen/DefaultConfig.json";

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tool's exit status for this source; output in out.
int RunTool(const std::filesystem::path& source, const std::filesystem::path& out) {
  // The paths stand in single quotes because the case names used as file names contain spaces, as
  // in "no levels.json". Error output is dropped, since these tests judge the exit status alone.
  const std::string command = (std::filesystem::path(OSTRAK_BINARY_DIR) / "tools/configgen/ostrak-configgen").string() +
                              " '" + source.string() + "' '" + out.string() + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  // A tool that was killed counts as -1, which matches neither the 0 of success nor the 1 of a
  // refusal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads the source as JSON text and the packaged file through the game's own loader, then compares
// the two records. A packaged file that is out of date or loses a member on the way shows up as a
// difference.
TEST(DefaultConfigTest, ThePackagedDefaultHoldsItsSource) {
  Ostrak::GameConfig fromSource;
  ASSERT_TRUE(engine::FromJsonText(ReadText(DEFAULT_SOURCE), fromSource));
  const auto packaged = Ostrak::Utils::LoadFileFullPath<Ostrak::GameConfig>(std::filesystem::path(OSTRAK_ASSETS_DIR) /
                                                                            "StreamingAssets/Config/data.bin");
  EXPECT_EQ(packaged, fromSource);
  // Two records left at their defaults would be equal as well; the filled level list rules that
  // out.
  EXPECT_FALSE(packaged.levelsData.empty());
}

TEST(DefaultConfigTest, TheToolRefusesSourcesThatWouldShipDefaultsByAccident) {
  testing_support::TempFolder folder;
  const std::string good = ReadText(DEFAULT_SOURCE);
  // The unedited source must pass first. Only then does a refusal below show that the edit caused
  // it.
  ASSERT_EQ(RunTool(DEFAULT_SOURCE, folder.path() / "ok.bin"), 0);

  using Edit = std::function<void(engine::Json&)>;
  // One change to a good source, and the name that serves both as its file name and in failure
  // messages.
  struct Case {
    const char* name;
    Edit edit;
  };
  const Case cases[] = {
      {"misspelt member",
       [](engine::Json& j) {
         // The value moves to a name that differs in one letter's case. Read leniently, the source
         // would leave reviewLevel at its default without a word.
         j["reviewlevel"] = j["reviewLevel"];
         j.erase("reviewLevel");
       }},
      {"forgotten member", [](engine::Json& j) { j.erase("debugCode"); }},
      {"misspelt ads member",
       [](engine::Json& j) {
         // The same mistake one level down, which a check of the outer members alone would miss.
         j["adsFrequencyDef"]["NumOfRetries"] = 3;
         j["adsFrequencyDef"].erase("NumOfRetry");
       }},
      {"no levels", [](engine::Json& j) { j["levelsData"] = engine::Json::array(); }},
      {"an empty level name", [](engine::Json& j) { j["levelsData"].push_back(""); }},
      {"a string for a number", [](engine::Json& j) { j["reviewLevel"] = "5"; }},
  };
  for (const Case& c : cases) {
    // Parsed anew for each case, so the edits do not add up.
    engine::Json source = engine::Json::parse(good);
    c.edit(source);
    const auto file = folder.Write(std::string(c.name) + ".json", source.dump());
    const auto out = folder.path() / (std::string(c.name) + ".bin");
    EXPECT_EQ(RunTool(file, out), 1) << c.name;
    // No output may remain after a refusal, or the build could ship it.
    EXPECT_FALSE(std::filesystem::exists(out)) << c.name;
  }
  // Half of the text breaks off inside the object, so the parser itself refuses it before any
  // member can be checked.
  const auto malformed = folder.Write("malformed.json", good.substr(0, good.size() / 2));
  EXPECT_EQ(RunTool(malformed, folder.path() / "malformed.bin"), 1);
}

}  // namespace
}  // namespace services_test
