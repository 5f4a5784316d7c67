// What the game keeps of outside text stays within what its own readers accept: preference values
// and event texts are bounded, and a save the reader would refuse is never written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "sdk/OfflineData.h"
#include "sdk/PreferenceStore.h"
#include "sdk/TrackingEvent.h"
#include "sdk/Utils.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using Ostrak::OfflineData;
using Ostrak::TrackingEvent;

TEST(StoredTextLimits, AnOversizedPreferenceIsRefusedAndTheStoredOneKept) {
  testing_support::TempFolder folder;
  testing_support::LogCapture log;
  Ostrak::PreferenceStore::UseFolder(folder.path());
  OfflineData::SetString("cfgId", "cfg-7");
  OfflineData::SetString("cfgId", std::string(OfflineData::MAX_STRING_BYTES + 1, 'x'));
  EXPECT_EQ(OfflineData::GetString("cfgId"), "cfg-7");
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines().back().find("more than"), std::string::npos) << log.Lines().back();
  OfflineData::SetString("cfgId", std::string(OfflineData::MAX_STRING_BYTES, 'y'));
  EXPECT_EQ(OfflineData::GetString("cfgId").size(), OfflineData::MAX_STRING_BYTES);
  Ostrak::PreferenceStore::UseFolder({});
}

TEST(StoredTextLimits, EventTextsAreCutAtTheLimitButNeverInsideACharacter) {
  const std::size_t limit = TrackingEvent::MAX_TEXT_BYTES;
  struct Case {
    const char* name;
    std::string text;
    std::size_t kept;
  };
  const Case cases[] = {
      {"short", "level_start", 11},
      {"exactly the limit", std::string(limit, 'a'), limit},
      {"50 MB", std::string(50u << 20, 'a'), limit},
      // "é" is two bytes: one starting at limit - 1 would be split, so it goes whole.
      {"a character across the limit", std::string(limit - 1, 'a') + "\xC3\xA9" + "b", limit - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(TrackingEvent::Bounded(c.text).size(), c.kept) << c.name;
}

TEST(StoredTextLimits, ASaveTheReaderWouldRefuseIsNotWrittenAndTheOlderOneStays) {
  testing_support::TempFolder folder;
  testing_support::LogCapture log;
  const std::vector<TrackingEvent> older{{"kept", "", 1, "s", "c", "v"}};
  ASSERT_TRUE(Ostrak::Utils::SaveFile(older, "queue.bin", folder.path().string()));
  // One string larger than the reader takes in a single record.
  const std::vector<TrackingEvent> oversized{{std::string(5u << 20, 'x'), "", 1, "s", "c", "v"}};
  EXPECT_FALSE(Ostrak::Utils::SaveFile(oversized, "queue.bin", folder.path().string()));
  EXPECT_EQ(Ostrak::Utils::LoadFileFullPath<std::vector<TrackingEvent>>(folder.path() / "queue.bin"), older);
}

}  // namespace
