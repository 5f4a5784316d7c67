// scripts/check-layers run over small planted trees: it must name every include against the layer
// order and pass the tree as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace {

using LayerCheckRun = testing_support::CommandOutcome;

LayerCheckRun RunLayerCheck(const std::string& root) {
  std::string command = OSTRAK_SOURCE_DIR;
  // The root goes between single quotes, so that a folder with spaces stays one argument; the path
  // itself must hold no single quote.
  command += "/scripts/check-layers '";
  command += root;
  command += "'";
  return testing_support::RunShellCommand(command);
}

// One case: the files to plant and the outcome expected of the check. The name becomes the suffix
// of the test name, so it must be unique and hold only letters, digits and underscores.
struct PlantedTree {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // path, contents
  // The line the check must list, or "" when the tree holds the layers.
  std::string fault;
};

const std::vector<PlantedTree>& PlantedTrees() {
  static const std::vector<PlantedTree> trees = {
      {"DownwardIncludesPass",
       {{"engine/core/A.h", "#pragma once\n"},
        {"sdk/B.cpp", "#include <vector>\n#include \"engine/core/A.h\"\n"},
        {"minigames/Pins/C.cpp", "#include \"minigames/Pins/D.h\"\n#include \"core/E.h\"\n"}},
       ""},
      {"UpwardIncludeFails",
       {{"sdk/Button.cpp", "#include \"sdk/Button.h\"\n\n#include \"ads/Panel.h\"\n"}},
       "sdk/Button.cpp:3: #include \"ads/Panel.h\""},
      {"EngineIncludingTheGameFails",
       {{"engine/render/Graphics.cpp", "#include \"ui/View.h\"\n"}},
       "engine/render/Graphics.cpp:1: #include \"ui/View.h\""},
      {"ViewMayReadTheApplication",
       {{"ui/ResultView.cpp", "#include \"core/GameApplication.h\"\n"},
        {"core/Host.cpp", "#include \"ui/ResultView.h\"\n"}},
       ""},
      {"ViewIncludingOtherCoreHeaderFails",
       {{"ui/RateView.cpp", "#include \"core/GameApplication.h\"\n#include \"core/StorePage.h\"\n"}},
       "ui/RateView.cpp:2: #include \"core/StorePage.h\""},
      {"MiniGameIncludingAnotherFails",
       {{"minigames/Pins/Game.cpp", "#include \"gameplay/Pool.h\"\n#include \"minigames/Roads/Car.h\"\n"}},
       "minigames/Pins/Game.cpp:2: #include \"minigames/Roads/Car.h\""},
      {"FoldersOfOneFloorIncludingEachOtherFail",
       {{"sdk/Push.cpp", "#include \"events/StringEvent.h\"\n"},
        {"events/Channel.h", "#include \"sdk/Reflection.h\"\n"}},
       "events/Channel.h:1: #include \"sdk/Reflection.h\""},
  };
  return trees;
}

class CheckLayersTest : public testing::TestWithParam<PlantedTree> {};

TEST_P(CheckLayersTest, ListsExactlyTheOffendingLine) {
  testing_support::TempFolder root;
  for (const auto& [path, contents] : GetParam().files) root.Write(path, contents);
  const LayerCheckRun run = RunLayerCheck(root.path().string());
  if (GetParam().fault.empty()) {
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
  } else {
    // Exactly 1, not merely non-zero: a shell that cannot find the script ends with 127, which
    // must not pass for a reported fault.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(GetParam().fault), std::string::npos) << run.output;
    // One fault planted, one line listed (and the summary on stderr).
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 2) << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Trees, CheckLayersTest, testing::ValuesIn(PlantedTrees()),
                         [](const testing::TestParamInfo<PlantedTree>& tree) { return tree.param.name; });

TEST(CheckLayersOnTheTree, RepositoryHoldsItsLayers) {
  // A failure here means that an include in the repository itself breaks the order, and the
  // printed output names it.
  const LayerCheckRun run = RunLayerCheck(OSTRAK_SOURCE_DIR);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
