// The configurations the game ships with (the packaged default and the development backend's)
// list every level of the build, each once, in an order where no two neighbours are of a kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Reflection.h"

namespace boot_test {
namespace {

std::filesystem::path SourceRoot() { return std::filesystem::path(OSTRAK_TEST_DATA_DIR).parent_path().parent_path(); }

engine::Json Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << file;
  return engine::Json::parse(in);
}

std::string KindOf(const std::string& level) { return level.substr(0, level.rfind('_')); }

class ShippedConfiguration : public testing::TestWithParam<const char*> {};

TEST_P(ShippedConfiguration, ListsEveryBuiltLevelOnceWithTheKindsMixed) {
  std::vector<std::string> built;
  const engine::Json scenes = Read(SourceRoot() / "assets" / "BuildSettings.json").at("scenes");
  for (size_t i = 1; i < scenes.size(); ++i)
    built.push_back(std::filesystem::path(scenes[i].get<std::string>()).stem().string());
  const auto levels = Read(SourceRoot() / GetParam()).at("levelsData").get<std::vector<std::string>>();

  std::vector<std::string> sortedLevels = levels, sortedBuilt = built;
  std::sort(sortedLevels.begin(), sortedLevels.end());
  std::sort(sortedBuilt.begin(), sortedBuilt.end());
  EXPECT_EQ(sortedLevels, sortedBuilt);
  for (size_t i = 1; i < levels.size(); ++i)
    EXPECT_NE(KindOf(levels[i - 1]), KindOf(levels[i])) << levels[i - 1] << " then " << levels[i];
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedConfiguration,
                         testing::Values("tools/configgen/DefaultConfig.json",
                                         "server/content/config/GameConfig.json"));

}  // namespace
}  // namespace boot_test
