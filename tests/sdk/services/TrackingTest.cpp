// Event tracking against the development backend: batches, countdown, limits, failures, restarts.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "platform/SocialSdk.h"
#include "sdk/DeviceInfo.h"
#include "sdk/EventsDef.h"
#include "sdk/OfflineData.h"
#include "sdk/SaveString.h"
#include "sdk/TrackingManager.h"
#include "sdk/Utils.h"
#include "sdk/services/DevServer.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Ostrak::TrackingEvent;
using Ostrak::TrackingManager;

// Each frame advances game time by 1/60 s, so durations in these tests are counted in frames.
constexpr int FRAMES_PER_SECOND = 60;

// Pairs the tracking manager with a development server that outlives a game restart, so events
// from before and after it can be checked in one database. Tests choose when to call Identify,
// because events stay in the queue until the user id is known.
class TrackingTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    server = std::make_unique<DevServer>(dataDir());
    StartTracking();
  }

  // Fetches everything anew, since a restart resets the process-wide services and the old manager
  // pointer must not be used again.
  void StartTracking() {
    gameInfo = GameInfoFor(server->BaseAddress());
    Ostrak::DeviceInfo::Instance().Init({});
    tracking = TrackingManager::Instance();
    ASSERT_NE(tracking, nullptr);
    tracking->Initialize(gameInfo);
  }

  // The server is not restarted, so it keeps its address, its stored events and whether it refuses
  // them.
  void RestartGame() {
    Restart();
    StartTracking();
  }

  // The identity step of the boot: the backend's id, then sending is released.
  void Identify() {
    std::string id;
    ASSERT_TRUE(RunRoutine(
        Ostrak::DeviceInfo::Instance().RequestingOstrakUID(gameInfo, [&](const std::string& uid) { id = uid; })));
    ASSERT_FALSE(id.empty());
    tracking->SetOstrakUID(id);
  }

  void Raise(int count, const std::string& prefix = "e") {
    for (int i = 0; i < count; ++i) tracking->SendEvent(prefix + std::to_string(i));
  }

  bool WaitUntilStored(int count) {
    // The server can store a batch before the client has handled the answer, so waiting for the
    // count alone could end with the request still out.
    return RunUntil([&] { return server->EventCount() >= count && !tracking->IsSendingEvent(); });
  }

  static std::vector<std::string> Names(int count, const std::string& prefix = "e", int from = 0) {
    std::vector<std::string> names;
    // The numbers start at from: Names(2, "e", 3) gives e3 and e4.
    for (int i = from; i < from + count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
  }

  std::vector<std::string> QueuedNames() {
    std::vector<std::string> names;
    // A batch being sent has already left this queue, so its events are not listed.
    for (const TrackingEvent& event : tracking->QueuedEvents()) names.push_back(event.eventName);
    return names;
  }

  static std::vector<TrackingEvent> SavedQueue() {
    // Throws when there is no file, so call it only where a save is expected.
    return Ostrak::Utils::LoadFile<std::vector<TrackingEvent>>(TrackingManager::TRACKING_SAVE);
  }

  std::unique_ptr<DevServer> server;
  std::shared_ptr<Ostrak::GameInfo> gameInfo;
  TrackingManager* tracking = nullptr;
};

TEST_F(TrackingTest, AFullBatchIsSentAtOnce) {
  Identify();
  const uint64_t start = engine::Time::frameCount();
  // Four events are one short of a batch, so they only start the countdown. The fifth sends all
  // five within SendEvent, before another frame runs.
  Raise(4);
  EXPECT_TRUE(tracking->IsCountingDown());
  EXPECT_FALSE(tracking->IsSendingEvent());
  Raise(1, "fifth");
  EXPECT_TRUE(tracking->IsSendingEvent());
  EXPECT_FALSE(tracking->IsCountingDown());
  EXPECT_TRUE(tracking->QueuedEvents().empty());
  ASSERT_TRUE(WaitUntilStored(5));
  // 10 * 60 = 600 frames is the full countdown; finishing sooner shows that the batch did not wait
  // for it.
  EXPECT_LT(engine::Time::frameCount() - start, 10u * FRAMES_PER_SECOND);
  EXPECT_EQ(server->EventNames(), (std::vector<std::string>{"e0", "e1", "e2", "e3", "fifth0"}));
}

TEST_F(TrackingTest, ALoneEventIsSentAfterTenSecondsOfGameTime) {
  Identify();
  tracking->SendEvent(Ostrak::EventsDef::OPEN);
  // 599 frames leave the countdown one frame short, and the next frame sends the event.
  RunFrames(10 * FRAMES_PER_SECOND - 1);
  EXPECT_EQ(tracking->QueuedEvents().size(), 1u);
  EXPECT_FALSE(tracking->IsSendingEvent());
  RunFrames(1);
  EXPECT_TRUE(tracking->IsSendingEvent());
  EXPECT_TRUE(tracking->QueuedEvents().empty());
  ASSERT_TRUE(WaitUntilStored(1));
  EXPECT_EQ(server->EventNames(), std::vector<std::string>{"open"});
}

TEST_F(TrackingTest, TwelveEventsGoInBatchesOfFiveFiveAndTwoOneSecondApart) {
  Identify();
  Raise(12);
  // The fifth event started a batch while the rest were still being raised, which leaves 12 - 5 =
  // 7.
  EXPECT_EQ(tracking->QueuedEvents().size(), 7u) << "the first five are on their way";
  struct Dequeue {
    uint64_t frame;
    size_t left;
  };
  // Starts with the batch that has already left; the loop then adds an entry whenever the queue
  // shrinks, giving 7, 2 and 0 left.
  std::vector<Dequeue> dequeues{{engine::Time::frameCount(), 7}};
  ASSERT_TRUE(RunUntil([&] {
    const size_t left = tracking->QueuedEvents().size();
    if (left < dequeues.back().left) dequeues.push_back({engine::Time::frameCount(), left});
    return server->EventCount() == 12 && !tracking->IsSendingEvent();
  }));
  ASSERT_EQ(dequeues.size(), 3u);
  EXPECT_EQ(dequeues[1].left, 2u);
  EXPECT_EQ(dequeues[2].left, 0u);
  // The gap is at least 60 frames, with no upper bound because waiting for an answer may add more.
  EXPECT_GE(dequeues[1].frame - dequeues[0].frame, 1u * FRAMES_PER_SECOND);
  EXPECT_GE(dequeues[2].frame - dequeues[1].frame, 1u * FRAMES_PER_SECOND);
  EXPECT_EQ(server->EventNames(), Names(12));
}

TEST_F(TrackingTest, TheQueueKeepsTheNewest3000Events) {
  // Raises e0 to e3000, one more than the queue holds, so the oldest, e0, is dropped.
  Raise(3001);  // no user id yet: nothing leaves
  const auto& queue = tracking->QueuedEvents();
  ASSERT_EQ(queue.size(), TrackingManager::MAX_QUEUE);
  EXPECT_EQ(queue.front().eventName, "e1");
  EXPECT_EQ(queue.back().eventName, "e3000");
  // Going to the background writes the whole queue, so the file can be compared with memory.
  Pause(true);
  const auto saved = SavedQueue();
  ASSERT_EQ(saved.size(), 3000u);
  EXPECT_EQ(saved.front().eventName, "e1");
  EXPECT_EQ(server->EventCount(), 0);
}

TEST_F(TrackingTest, EventsRaisedBeforeTheIdentityWaitForIt) {
  Raise(3);
  // 11 seconds are 660 frames, past the 600 of the countdown, so only the missing id holds the
  // events back.
  RunFrames(11 * FRAMES_PER_SECOND);  // the countdown ran out, but there is no user id
  EXPECT_EQ(tracking->QueuedEvents().size(), 3u);
  Identify();
  ASSERT_TRUE(WaitUntilStored(3));
  EXPECT_EQ(server->EventNames(), Names(3));
}

TEST_F(TrackingTest, TheQueueIsKeptAcrossARestart) {
  // Raised without an id, so all three are still queued when the game ends.
  Raise(3);
  const std::string firstSession = tracking->SessionId();
  RestartGame();  // the game is closed without going to the background first
  EXPECT_EQ(QueuedNames(), Names(3));
  EXPECT_NE(tracking->SessionId(), firstSession);
  Identify();
  ASSERT_TRUE(WaitUntilStored(3));
  EXPECT_EQ(server->EventNames(), Names(3));
  // A single row with the first session's id shows that events keep the session they were raised
  // in, even when a later one sends them.
  EXPECT_EQ(server->Query("SELECT DISTINCT session_id FROM events"),
            (std::vector<std::vector<std::string>>{{firstSession}}));
}

TEST_F(TrackingTest, ABatchOnItsWayWhenTheGameEndsIsKept) {
  // Refusing keeps the batch undelivered. It has already left the in-memory queue when the game
  // ends, so the restart has to bring it back from what was saved.
  server->RefuseEvents();
  Identify();
  Raise(5);
  ASSERT_TRUE(tracking->IsSendingEvent());
  RestartGame();
  EXPECT_EQ(QueuedNames(), Names(5));
}

TEST_F(TrackingTest, APauseWritesTheQueueOrDeletesItsFileWhenEmpty) {
  Raise(2);
  Pause(true);
  EXPECT_EQ(SavedQueue().size(), 2u);
  Pause(false);
  // Delivery empties the queue, so the second pause has nothing to write and must remove the file
  // left by the first.
  Identify();
  ASSERT_TRUE(WaitUntilStored(2));
  Pause(true);
  EXPECT_FALSE(Ostrak::Utils::IsSaveFileExist(TrackingManager::TRACKING_SAVE));
}

TEST_F(TrackingTest, ACorruptQueueFileIsIgnored) {
  // The bad file is written between the two halves of a restart: after the old run has ended, so
  // that run cannot overwrite it, and before tracking starts again.
  Restart();
  data_.Write(TrackingManager::TRACKING_SAVE, "torn");
  StartTracking();
  EXPECT_TRUE(tracking->QueuedEvents().empty());
  // The bad file must not stop new events from being queued.
  tracking->SendEvent("after");
  EXPECT_EQ(QueuedNames(), std::vector<std::string>{"after"});
}

TEST_F(TrackingTest, ABatchAnswered500IsPutBackAndSentOnceTheBackendRecovers) {
  server->RefuseEvents();
  Identify();
  Raise(5);
  ASSERT_TRUE(RunUntil([&] { return Logged("500 - Send event Error: "); }));
  // The log line can appear before the batch is back in the queue, so one more frame is given.
  RunFrames(1);
  EXPECT_EQ(QueuedNames(), Names(5)) << "back at the tail, in batch order";
  // The manager counts as sending while it waits to retry, even though the events are in the queue
  // again.
  EXPECT_TRUE(tracking->IsSendingEvent()) << "retried a second later while the device is online";
  server->AcceptEvents();
  ASSERT_TRUE(WaitUntilStored(5));
  // An exact match also rules out duplicates from the failed attempts.
  EXPECT_EQ(server->EventNames(), Names(5));
}

TEST_F(TrackingTest, ABatchAnswered204IsDelivered) {
  Identify();
  Raise(5);
  ASSERT_TRUE(WaitUntilStored(5));
  // 900 frames outlast the 600-frame countdown, so a batch wrongly put back would have been sent
  // again by now.
  RunFrames(15 * FRAMES_PER_SECOND);
  EXPECT_EQ(server->EventCount(), 5) << "not sent again";
  EXPECT_TRUE(tracking->QueuedEvents().empty());
}

TEST_F(TrackingTest, OfflineTheEventsStayQueued) {
  engine::Reachability::SetForcedReachability(engine::NetworkReachability::NotReachable);
  Raise(5);
  // With a full batch queued, the id triggers an attempt to send at once, which the missing
  // network stops.
  tracking->SetOstrakUID("p-offline");
  EXPECT_TRUE(Logged("Cannot send event when you're offline"));
  EXPECT_EQ(QueuedNames(), Names(5));
  EXPECT_FALSE(tracking->IsSendingEvent());
}

TEST_F(TrackingTest, EventsCarryTheirSessionConfigurationAndVersion) {
  // Stored before the restart, so the new run picks it up as its configuration id until SetCFGID
  // replaces it.
  Ostrak::OfflineData::SetString(Ostrak::SaveString::CFGID, "cfg-of-last-run");
  Restart();
  StartTracking();
  Identify();
  const std::int64_t before = Ostrak::Utils::GetTimeStamp();
  tracking->SendEvent(Ostrak::EventsDef::LevelEvent(Ostrak::EventsDef::LEVEL_ATTEMPTS, 3), "PinPull_2");
  // Changes only the events raised from here on; the one above keeps the old id, as the two rows
  // show.
  tracking->SetCFGID("dev-config-1");
  // Four more events complete a batch of five, which goes out without waiting for the countdown.
  Raise(4);
  ASSERT_TRUE(WaitUntilStored(5));
  const auto rows = server->Query(
      "SELECT event_name, value, session_id, cfg_id, app_version, bundle_id, platform, ostrak_uid, sdk_version, "
      "time_ms "
      "FROM events ORDER BY id LIMIT 2");
  ASSERT_EQ(rows.size(), 2u);
  const Ostrak::DeviceInfo& device = Ostrak::DeviceInfo::Instance();
  EXPECT_EQ(rows[0], (std::vector<std::string>{"level_attempts_3", "PinPull_2", tracking->SessionId(),
                                               "cfg-of-last-run", "1.0.0-1", "com.ostrak.puzzles", "Android",
                                               device.OstrakUID(), "0.1.4", rows[0][9]}));
  EXPECT_EQ(rows[1][3], "dev-config-1");
  EXPECT_GE(std::stoll(rows[0][9]), before);
  EXPECT_LE(std::stoll(rows[0][9]), Ostrak::Utils::GetTimeStamp());
  EXPECT_EQ(tracking->SessionId().size(), 36u);
}

// The session is timed by the wall clock: a machine suspended with the game paused runs no frames
// at all, and still starts a new session when it wakes more than a minute later.
TEST_F(TrackingTest, ASessionSurvivesAShortPauseButNotALongOneByTheWallClock) {
  Ostrak::DateTime wallTime = Ostrak::Utils::ConvertTimestampToDateTime(1.7e9);
  // The clock reads wallTime by reference, so each addition in the loop moves it. It has to be
  // removed before the local goes out of scope, as done after the loop.
  TrackingManager::SetWallClockForTests([&] { return wallTime; });
  struct Away {
    int seconds;
    bool newSession;
  } const aways[] = {{59, false}, {61, true}, {5, false}};
  // 59 seconds keep the session and 61 start a new one; the last 5 are short again, measured from
  // their own pause rather than added to the earlier ones.
  for (const Away& away : aways) {
    const std::string before = tracking->SessionId();
    Pause(true);
    wallTime += std::chrono::seconds(away.seconds);
    // Only 1/60 s of game time passes, so a session timed by frames would never change here.
    RunFrames(1);
    Pause(false);
    EXPECT_EQ(tracking->SessionId() != before, away.newSession) << away.seconds << " s away";
  }
  TrackingManager::SetWallClockForTests({});
}

TEST_F(TrackingTest, CrossPromotionEventsHaveTheirOwnQueueAndEndpoint) {
  Identify();
  tracking->SendCrossPromoEvent(Ostrak::EventsDef::IMPRESSION_CROSS_PROMO, "campaign-7");
  EXPECT_TRUE(tracking->QueuedEvents().empty());
  EXPECT_EQ(tracking->QueuedCrossPromoEvents().size(), 1u);
  Pause(true);
  // The one waiting event is a cross-promotion event, so a pause writes no file for it.
  EXPECT_FALSE(Ostrak::Utils::IsSaveFileExist(TrackingManager::TRACKING_SAVE)) << "never saved";
  Pause(false);  // a return forces both queues
  ASSERT_TRUE(RunUntil([&] { return server->EventCount("xpromo") == 1 && !tracking->IsSendingXPromoEvent(); }));
  EXPECT_EQ(server->EventNames("xpromo"), std::vector<std::string>{"impression_cross_promo"});
  EXPECT_EQ(server->EventCount("game"), 0);
}

TEST_F(TrackingTest, TheSocialSdkGetsEveryEventOnceItIsUp) {
  tracking->SendEvent("before");
  // An event raised before activation is not handed on, and it is missing from the final list too.
  EXPECT_TRUE(Platform::SocialSdk::LoggedEvents().empty());
  bool activated = false;
  tracking->SocialAppActive([&] { activated = true; });
  ASSERT_TRUE(RunUntil([&] { return activated; }));
  EXPECT_EQ(Platform::SocialSdk::Activations(), 1);
  tracking->SendEvent(Ostrak::EventsDef::LOADING_END, "3.25");
  tracking->SendCrossPromoEvent(Ostrak::EventsDef::CLICKED_CROSS_PROMO, "campaign-7");
  tracking->SendSocialEvent(Ostrak::EventsDef::PRESS_RATING);
  // The value "3.25" arrives as a number, while a text value such as "campaign-7" or no value at
  // all arrives as none.
  EXPECT_EQ(Platform::SocialSdk::LoggedEvents(),
            (std::vector<Platform::SocialAppEvent>{
                {"loading_end", 3.25f}, {"clicked_cross_promo", std::nullopt}, {"press_rating", std::nullopt}}));
  // There is no user id, so the queue is intact: it holds the two plain events but neither the
  // cross-promotion nor the social one.
  EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"before", "loading_end"}));
}

}  // namespace
}  // namespace services_test
