/*
 * Checks that typed values written through OfflineData come back unchanged, at once and after a
 * restart, and what happens with wrong types, empty keys, a killed writer and a damaged file.
 * OfflineData keeps its values in the shared PreferenceStore, which the fixture points at a
 * temporary folder for each test. Choosing the folder again stands for a restart, so whatever is
 * read afterwards must have come from the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "sdk/OfflineData.h"
#include "sdk/PreferenceStore.h"
#include "sdk/SaveString.h"
#include "support/TempFolder.h"

namespace {

using Ostrak::OfflineData;
using Ostrak::PreferenceStore;

class OfflineDataTest : public ::testing::Test {
 protected:
  void SetUp() override { PreferenceStore::UseFolder(folder.path()); }
  // Takes the shared store off the folder before the fixture's members go, the folder among them.
  void TearDown() override { PreferenceStore::UseFolder({}); }

  // What a new run of the game sees: the store closed and opened again from its file.
  void Restart() { PreferenceStore::UseFolder(folder.path()); }

  testing_support::TempFolder folder;
  testing_support::LogCapture log;
};

// Writing and checking are kept apart so that the same check can run twice, before and after the
// restart.
struct RoundTrip {
  const char* name;
  std::function<void()> write;
  std::function<void()> expectReadBack;
};

std::vector<RoundTrip> RoundTrips() {
  // The length is given because a string built from the bare literal would end at the NUL.
  const std::string withNul("a\0b", 3);
  const std::string large(100000, 'x');
  // Where a default is passed it differs from the stored value, so a read that falls back to it
  // can't pass. 1e-45f is the smallest float above zero and would be lost by any rounding. NaN
  // equals nothing, not even itself, hence isnan.
  return {
      {"bool true", [] { OfflineData::SetBool("b1", true); }, [] { EXPECT_TRUE(OfflineData::GetBool("b1", false)); }},
      {"bool false", [] { OfflineData::SetBool("b0", false); }, [] { EXPECT_FALSE(OfflineData::GetBool("b0", true)); }},
      {"int min", [] { OfflineData::SetInt("imin", INT_MIN); },
       [] { EXPECT_EQ(OfflineData::GetInt("imin", 7), INT_MIN); }},
      {"int max", [] { OfflineData::SetInt("imax", INT_MAX); },
       [] { EXPECT_EQ(OfflineData::GetInt("imax", 7), INT_MAX); }},
      {"float", [] { OfflineData::SetFloat("f", 0.1f); }, [] { EXPECT_EQ(OfflineData::GetFloat("f", 7.f), 0.1f); }},
      {"float tiny", [] { OfflineData::SetFloat("ft", 1e-45f); },
       [] { EXPECT_EQ(OfflineData::GetFloat("ft"), 1e-45f); }},
      {"float infinity", [] { OfflineData::SetFloat("finf", -INFINITY); },
       [] { EXPECT_EQ(OfflineData::GetFloat("finf"), -INFINITY); }},
      {"float NaN", [] { OfflineData::SetFloat("fnan", NAN); },
       [] { EXPECT_TRUE(std::isnan(OfflineData::GetFloat("fnan"))); }},
      {"string", [] { OfflineData::SetString(Ostrak::SaveString::LANGUAGE, "JA"); },
       [] { EXPECT_EQ(OfflineData::GetString(Ostrak::SaveString::LANGUAGE, "EN"), "JA"); }},
      {"empty string", [] { OfflineData::SetString("se", ""); },
       [] { EXPECT_EQ(OfflineData::GetString("se", "d"), ""); }},
      {"unicode string", [] { OfflineData::SetString("su", "héllo 世界"); },
       [] { EXPECT_EQ(OfflineData::GetString("su"), "héllo 世界"); }},
      {"string with a NUL byte", [withNul] { OfflineData::SetString("sn", withNul); },
       [withNul] { EXPECT_EQ(OfflineData::GetString("sn"), withNul); }},
      {"large string", [large] { OfflineData::SetString("sl", large); },
       [large] { EXPECT_EQ(OfflineData::GetString("sl"), large); }},
      {"key with quotes", [] { OfflineData::SetString("it's \"quoted\"; DROP TABLE preferences", "v"); },
       [] { EXPECT_EQ(OfflineData::GetString("it's \"quoted\"; DROP TABLE preferences"), "v"); }},
  };
}

TEST_F(OfflineDataTest, ValuesReadBackAtOnceAndAfterARestart) {
  const auto cases = RoundTrips();
  // All values are written before the first is read, which would also show one key overwriting
  // another.
  for (const RoundTrip& c : cases) c.write();
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    c.expectReadBack();
  }
  Restart();
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " after a restart");
    c.expectReadBack();
  }
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(OfflineDataTest, BoolReadsTrueOnlyForTheIntegerOne) {
  const struct {
    int stored;
    bool expected;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    OfflineData::SetInt("flag", c.stored);
    // The default is the opposite of the expected answer. For a stored 2 it is true, so reading
    // false proves the 2 was found and judged, not skipped.
    EXPECT_EQ(OfflineData::GetBool("flag", !c.expected), c.expected);
  }
  EXPECT_TRUE(OfflineData::GetBool("missing", true));
  EXPECT_FALSE(OfflineData::GetBool("missing", false));
}

TEST_F(OfflineDataTest, AKeyHoldsOneTypedValueAndOtherTypesReadTheDefault) {
  OfflineData::SetFloat("k", 2.5f);
  // The stored 2.5 is not converted to 2: a read of another type acts as if the key were missing.
  EXPECT_EQ(OfflineData::GetInt("k", 7), 7);
  EXPECT_EQ(OfflineData::GetString("k", "d"), "d");
  OfflineData::SetString("k", "text");
  // The text has replaced the float under the same key, so there is no older value left to find.
  EXPECT_EQ(OfflineData::GetFloat("k", -1.f), -1.f);
  EXPECT_EQ(OfflineData::GetString("k"), "text");
  EXPECT_EQ(OfflineData::GetInt("never written", 42), 42);
  EXPECT_EQ(OfflineData::GetString("never written", "fallback"), "fallback");
}

TEST_F(OfflineDataTest, SettersRefuseAnEmptyKeyWithOneErrorLineAndStoreNothing) {
  const struct {
    const char* setter;
    std::function<void()> call;
  } cases[] = {
      {"SetBool", [] { OfflineData::SetBool("", true); }},
      {"SetInt", [] { OfflineData::SetInt("", 5); }},
      {"SetFloat", [] { OfflineData::SetFloat("", 1.5f); }},
      {"SetString", [] { OfflineData::SetString("", "x"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setter);
    // The capture lasts for the whole test, so the last round's line has to go before this round's
    // is counted.
    log.entries.clear();
    c.call();
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].severity, engine::LogSeverity::Error);
    EXPECT_EQ(log.entries[0].text, std::string("[Ostrak]OstrakOfflineData - ") + c.setter + ": Key can't null");
    EXPECT_FALSE(OfflineData::ContainsKey(""));
  }
}

TEST_F(OfflineDataTest, GettersAnswerTheDefaultForAnEmptyKeySilently) {
  // Written straight to the store, since the setters refuse this key. With a value really there,
  // the defaults below show that the getters turn the key away before looking.
  PreferenceStore::Shared().SetString("", "stored under the empty key");
  EXPECT_EQ(OfflineData::GetString("", "x"), "x");
  EXPECT_EQ(OfflineData::GetInt("", 3), 3);
  EXPECT_EQ(OfflineData::GetFloat("", 4.5f), 4.5f);
  EXPECT_TRUE(OfflineData::GetBool("", true));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_TRUE(OfflineData::ContainsKey("")) << "ContainsKey hands the key to the store unguarded";
}

TEST_F(OfflineDataTest, ClearKeyRemovesTheSlot) {
  OfflineData::SetInt(Ostrak::SaveString::CFGID, 12);
  EXPECT_TRUE(OfflineData::ContainsKey(Ostrak::SaveString::CFGID));
  OfflineData::ClearKey(Ostrak::SaveString::CFGID);
  EXPECT_FALSE(OfflineData::ContainsKey(Ostrak::SaveString::CFGID));
  EXPECT_EQ(OfflineData::GetInt(Ostrak::SaveString::CFGID, -1), -1);
  // Clearing a key that isn't there must pass without an exception.
  OfflineData::ClearKey("never written");
  // The restart proves that the removal reached the file and not just the memory.
  Restart();
  EXPECT_FALSE(OfflineData::ContainsKey(Ostrak::SaveString::CFGID));
}

// The number and the filling belong together: 20 gives "20:" followed by 9000 times 'u'. The whole
// text can therefore be rebuilt from the number in front.
std::string Payload(unsigned n) {
  // Longer than a database page, so a torn write would show as a mixed value.
  return std::to_string(n) + ":" + std::string(9000, static_cast<char>('a' + n % 26));
}

// A child process writes without pause until it is killed. The pipe tells the parent when enough
// values are written, and the parent then opens the file and checks what is left.
TEST_F(OfflineDataTest, AWriterKilledInTheMiddleOfAWriteLoopLeavesTheLastCompleteValue) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    try {
      // The child opens a store of its own on the same file, so its writes don't go through the
      // parent's shared one.
      PreferenceStore store(folder.path() / PreferenceStore::kFileName);
      for (unsigned n = 1;; ++n) {
        store.SetString("payload", Payload(n));
        store.SetInt("counter", static_cast<int>(n));
        // The byte goes out only after round 20 is complete, which is what lets the parent expect
        // at least 20. _exit ends the child without running the clean-up it inherited from the
        // test program.
        if (n == 20 && write(ready[1], "x", 1) != 1) _exit(2);
      }
    } catch (...) {
      // An exception must not leave this block, or the child would carry on as a second copy of
      // the test run.
      _exit(1);
    }
  }
  // While the parent held this end open, the read below would wait forever if the child died
  // early. With it closed the read returns 0 and the assertion fails.
  close(ready[1]);
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1) << "the writer stopped before it got going";
  close(ready[0]);
  // SIGKILL can't be caught, so the child gets no chance to finish or tidy up its write.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  Restart();
  const std::string payload = OfflineData::GetString("payload");
  // stoul stops at the colon, so this yields the number in front.
  const unsigned n = static_cast<unsigned>(std::stoul(payload));
  EXPECT_GE(n, 20u);
  EXPECT_EQ(payload, Payload(n)) << "a value is either written whole or not at all";
  const int counter = OfflineData::GetInt("counter");
  // The payload is written before the counter, so the kill may fall between the two. With payload
  // 57 the counter is 57 or still 56.
  EXPECT_TRUE(counter == static_cast<int>(n) || counter == static_cast<int>(n) - 1) << counter << " vs " << n;
}

TEST_F(OfflineDataTest, ADamagedStoreFileIsKeptAsideAndANewStoreStarts) {
  // The bad file is put in place after SetUp has chosen the folder. The store meets it at the
  // first write below, because it opens its file only when it is needed.
  const auto file = folder.Write(PreferenceStore::kFileName, std::string(5000, 'Z'));
  OfflineData::SetString("after", "works");
  EXPECT_EQ(OfflineData::GetString("after"), "works");
  auto aside = file;
  aside += ".corrupt";
  EXPECT_TRUE(std::filesystem::exists(aside));
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].severity, engine::LogSeverity::Error);
  EXPECT_NE(log.entries[0].text.find("damaged"), std::string::npos) << log.entries[0].text;
}

}  // namespace
