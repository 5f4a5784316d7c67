// The tracking queue reaches "tracking.bin" soon after events are raised, without a pause or a
// quit, so a crash loses at most the last second of them; the file is written at most once a
// second and delivered events leave it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/TrackingManager.h"
#include "sdk/Utils.h"
#include "sdk/services/DevServer.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Ostrak::TrackingEvent;
using Ostrak::TrackingManager;

// Watches the saved queue file while events are raised. Without a user id nothing is sent, so the
// first and last tests see only the saving.
class TrackingQueueSaveTest : public ServicesTest {
 protected:
  void SetUp() override {
    // The base set-up resets the process-wide services, so the manager is fetched after it.
    ServicesTest::SetUp();
    tracking = TrackingManager::Instance();
    ASSERT_NE(tracking, nullptr);
  }

  static std::vector<std::string> SavedNames() {
    std::vector<std::string> names;
    // LoadFile throws for a missing file; here no file simply means no saved events.
    if (!Ostrak::Utils::IsSaveFileExist(TrackingManager::TRACKING_SAVE)) return names;
    for (const TrackingEvent& event :
         Ostrak::Utils::LoadFile<std::vector<TrackingEvent>>(TrackingManager::TRACKING_SAVE))
      names.push_back(event.eventName);
    return names;
  }

  TrackingManager* tracking = nullptr;
};

TEST_F(TrackingQueueSaveTest, RaisedEventsAreSavedWithinASecondAndAtMostOnceASecond) {
  tracking->SendEvent("first");
  // No frame has run yet, so the save happened inside SendEvent itself.
  EXPECT_EQ(SavedNames(), std::vector<std::string>{"first"}) << "the first event is saved at once";
  tracking->SendEvent("second");
  tracking->SendEvent("third");
  EXPECT_EQ(SavedNames(), std::vector<std::string>{"first"}) << "the next save waits for the second to pass";
  const std::vector<std::string> all{"first", "second", "third"};
  // The 5 seconds are real time, while the wait between saves passes in frames.
  EXPECT_TRUE(RunUntil([&] { return SavedNames() == all; }, std::chrono::seconds(5)));
}

TEST_F(TrackingQueueSaveTest, DeliveredEventsLeaveTheSavedQueue) {
  DevServer server(dataDir());
  auto gameInfo = GameInfoFor(server.BaseAddress());
  tracking->Initialize(gameInfo);
  for (int i = 0; i < 5; ++i) tracking->SendEvent("e" + std::to_string(i));
  // Only e0 is on disk: the other four came within the same second and wait for the next save.
  ASSERT_EQ(SavedNames().size(), 1u);
  // The user id releases the five queued events.
  tracking->SetOstrakUID("player");
  ASSERT_TRUE(RunUntil([&] { return server.EventCount() >= 5 && !tracking->IsSendingEvent(); }));
  // Either a deleted file or an empty saved queue satisfies this.
  EXPECT_TRUE(RunUntil([] { return SavedNames().empty(); }, std::chrono::seconds(5)));
}

TEST_F(TrackingQueueSaveTest, AHugeConfigurationIdIsCutBeforeItIsStampedOnEvents) {
  // 50u << 20 is 52,428,800 bytes, and the value below is 1,048,576; both must come out at exactly
  // MAX_TEXT_BYTES.
  tracking->SetCFGID(std::string(50u << 20, 'c'));
  tracking->SendEvent("level_start", std::string(1u << 20, 'v'));
  ASSERT_EQ(tracking->QueuedEvents().size(), 1u);
  EXPECT_EQ(tracking->QueuedEvents().front().cfgId.size(), TrackingEvent::MAX_TEXT_BYTES);
  EXPECT_EQ(tracking->QueuedEvents().front().value.size(), TrackingEvent::MAX_TEXT_BYTES);
  // The cut event is still written and can be read back.
  EXPECT_EQ(SavedNames(), std::vector<std::string>{"level_start"});
}

}  // namespace
}  // namespace services_test
