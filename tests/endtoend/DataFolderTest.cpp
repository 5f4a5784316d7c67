// A data folder the game cannot write to: nothing could be saved, so the game says so and stops
// instead of hanging on the splash.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace endtoend_test {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DataFolder, AFolderThatCannotBeWrittenStopsTheGameWithAClearMessage) {
  testing_support::TempFolder folder;
  const auto data = folder.path() / "data";
  const auto output = folder.path() / "output.txt";
  std::filesystem::create_directories(data);
  const std::string game = (std::filesystem::path(OSTRAK_BINARY_DIR) / "ostrak-puzzles").string() +
                           " --headless --offline --seconds 20 --data-dir " + data.string();
  std::string command;
  if (geteuid() == 0) {
    // Permissions do not stop root; a read-only mount of its own does.
    if (std::system("unshare -m true > /dev/null 2>&1") != 0)
      GTEST_SKIP() << "no mount namespace for a read-only folder";
    command = "unshare -m sh -c 'mount --bind " + data.string() + " " + data.string() +
              " && mount -o remount,bind,ro " + data.string() + " && exec " + game + "'";
  } else {
    std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    command = game;
  }
  const int status = std::system(("timeout 60 " + command + " > " + output.string() + " 2>&1").c_str());
  std::filesystem::permissions(data, std::filesystem::perms::owner_all);
  const std::string printed = ReadAll(output);
  ASSERT_TRUE(WIFEXITED(status)) << printed;
  EXPECT_EQ(WEXITSTATUS(status), 1) << printed;
  EXPECT_NE(printed.find("ostrak-puzzles: the data folder " + data.string() + " cannot be written"), std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("Start Level"), std::string::npos) << "nothing is played that could not be kept";
}

}  // namespace
}  // namespace endtoend_test
