// Utils: save files in the persistent folder and whole-file reads.
#include <gtest/gtest.h>

#include <fstream>

#include "sdk/GameConfig.h"
#include "sdk/TrackingEvent.h"
#include "sdk/Utils.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Ostrak::Utils;

// Adds nothing to the base fixture, whose fresh data folder serves as the persistent folder.
class UtilsFilesTest : public ServicesTest {};

Ostrak::GameConfig ConfigWithLevels(std::vector<std::string> levels) {
  Ostrak::GameConfig config;
  config.cfgId = "files";
  config.levelsData = std::move(levels);
  return config;
}

TEST_F(UtilsFilesTest, SavedFilesLandInThePersistentFolderUnlessAFolderIsNamed) {
  const auto config = ConfigWithLevels({"PinPull_1"});
  // Empty and whitespace-only folder names all mean the persistent folder. Deleting the file in
  // each round keeps one from passing on the file of another.
  for (const char* blank : {"", "   ", "\t"}) {
    ASSERT_TRUE(Utils::SaveFile(config, "save.bin", blank));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "save.bin")) << '"' << blank << '"';
    EXPECT_TRUE(Utils::IsSaveFileExist("save.bin"));
    ASSERT_TRUE(Utils::DeleteSaveFile("save.bin"));
  }
  const auto elsewhere = dataDir() / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  ASSERT_TRUE(Utils::SaveFile(config, "save.bin", elsewhere.string()));
  EXPECT_EQ(Utils::LoadFileFullPath<Ostrak::GameConfig>(elsewhere / "save.bin"), config);
  // The round above deleted its file, so this shows that the save into the named folder left no
  // copy in the persistent one.
  EXPECT_FALSE(Utils::IsSaveFileExist("save.bin"));
}

TEST_F(UtilsFilesTest, ALongerOlderFileIsReplacedWholeAndNothingIsLeftBeside) {
  // Fifty levels make the first file much longer than the second, so writing over it in place
  // would leave old bytes at the end.
  ASSERT_TRUE(Utils::SaveFile(ConfigWithLevels(std::vector<std::string>(50, "RoadCross_1")), "save.bin"));
  const auto shorter = ConfigWithLevels({"Stencil_1"});
  ASSERT_TRUE(Utils::SaveFile(shorter, "save.bin"));
  EXPECT_EQ(Utils::LoadFile<Ostrak::GameConfig>("save.bin"), shorter);
  // Comparing raw bytes catches such a tail even if the loader would ignore it.
  EXPECT_EQ(*Utils::LoadDataFile(dataDir() / "save.bin"), Ostrak::SaveFormat::Write(shorter));
  for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(UtilsFilesTest, AFailedSaveLogsReturnsFalseAndKeepsTheOldFile) {
  const auto config = ConfigWithLevels({"PinPull_1"});
  ASSERT_TRUE(Utils::SaveFile(config, "save.bin"));
  // A folder that is not empty stands where the file should go, so the save cannot replace it.
  std::filesystem::create_directories(dataDir() / "blocked" / "save.bin" / "inside");
  EXPECT_FALSE(Utils::SaveFile(config, "save.bin", (dataDir() / "blocked").string()));
  EXPECT_TRUE(Logged("[Exception Catched]"));
  // Here the folder argument is itself a file, so no path below it can be created.
  EXPECT_FALSE(Utils::SaveFile(config, "no-folder/save.bin", (dataDir() / "save.bin").string()));
  // Neither failure may harm the good file saved first.
  EXPECT_EQ(Utils::LoadFile<Ostrak::GameConfig>("save.bin"), config);
}

TEST_F(UtilsFilesTest, DeletingAMissingFileSaysFalseWithoutALogLine) {
  // Counted beforehand because starting the services may already have logged lines.
  const size_t linesBefore = LogLines().size();
  EXPECT_FALSE(Utils::DeleteSaveFile("tracking.bin"));
  EXPECT_EQ(LogLines().size(), linesBefore);
}

TEST_F(UtilsFilesTest, LoadingRaisesForMissingAndForeignFiles) {
  EXPECT_THROW(Utils::LoadFile<Ostrak::GameConfig>("save.bin"), std::runtime_error);
  // This is a well-formed save of another type, so the loader has to notice that the contents do
  // not match what was asked for.
  ASSERT_TRUE(Utils::SaveFile(std::vector<Ostrak::TrackingEvent>{{"open", "", 1, "s", "c", "v"}}, "tracking.bin"));
  EXPECT_THROW(Utils::LoadFile<Ostrak::GameConfig>("tracking.bin"), Ostrak::SaveFormatError);
  data_.Write("garbage.bin", "not a save file");
  EXPECT_THROW(Utils::LoadFile<Ostrak::GameConfig>("garbage.bin"), Ostrak::SaveFormatError);
}

TEST_F(UtilsFilesTest, WholeFileReadsAnswerEmptyForMissingFiles) {
  EXPECT_EQ(Utils::LoadTextFile(dataDir() / "absent.txt"), "");
  // A missing binary file gives an empty result rather than zero bytes, while missing text reads
  // as an empty string.
  EXPECT_FALSE(Utils::LoadDataFile(dataDir() / "absent.bin"));
  // The explicit length keeps the NUL and what follows; without it the string would end after
  // "line", at 4 of its 8 bytes.
  const auto file = data_.Write("note.txt", std::string("line\0two", 8));
  EXPECT_EQ(Utils::LoadTextFile(file), std::string("line\0two", 8));
  EXPECT_EQ(Utils::LoadDataFile(file)->size(), 8u);
}

}  // namespace
}  // namespace services_test
