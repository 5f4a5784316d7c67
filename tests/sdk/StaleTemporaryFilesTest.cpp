// Atomic writes a crash cut short leave "<file>.tmp<pid>" behind; the start removes those of
// processes that are gone, and nothing else.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/AtomicFile.h"
#include "support/TempFolder.h"

namespace {

// The id of a process that has ended and been reaped.
pid_t EndedProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(StaleTemporaryFiles, OnlyTemporaryFilesOfEndedProcessesAndOfThisOneAreRemoved) {
  testing_support::TempFolder folder;
  const std::string ended = std::to_string(EndedProcessId());
  const auto staleTop = folder.Write("game.bin.tmp" + ended, "torn");
  const auto staleOwn = folder.Write("tracking.bin.tmp" + std::to_string(getpid()), "torn");
  const auto staleBelow = folder.Write("device/uid.tmp" + ended, "torn");
  const auto running = folder.Write("game.bin.tmp" + std::to_string(getppid()), "being written");
  const auto save = folder.Write("game.bin", "whole");
  const auto notOurs = folder.Write("notes.tmp", "x");
  const auto notANumber = folder.Write("game.bin.tmp12ab", "x");

  EXPECT_EQ(Platform::RemoveStaleTemporaryFiles(folder.path()), 3);
  for (const auto& gone : {staleTop, staleOwn, staleBelow}) EXPECT_FALSE(std::filesystem::exists(gone)) << gone;
  for (const auto& kept : {running, save, notOurs, notANumber}) EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
}

TEST(StaleTemporaryFiles, AMissingFolderIsLeftAlone) {
  testing_support::TempFolder folder;
  EXPECT_EQ(Platform::RemoveStaleTemporaryFiles(folder.path() / "absent"), 0);
}

}  // namespace
