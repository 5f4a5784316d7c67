// The dashboard's figures, computed by the backend's own queries on a database filled through the
// same calls the tracking endpoints make.
#include "server/src/Database.h"
#include "server/src/EventStatistics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using ostrak::devserver::Database;
using ostrak::devserver::EventStatistics;
using ostrak::devserver::TimeRange;
using ostrak::devserver::TrackedEvent;
using ostrak::devserver::TrackingBatch;
using ostrak::devserver::TrackingChannel;

constexpr std::int64_t DAY_MS = 24LL * 60 * 60 * 1000;
constexpr std::int64_t JAN_1_2027_MS = 1798761600000LL;  // 2027-01-01 00:00 UTC

// The channel comes last with a default, so the event lists name it only where it differs from
// GAME.
struct StatisticsEvent {
  std::string player;
  std::string session;
  std::string name;
  std::string value;
  std::int64_t timeMs;
  TrackingChannel channel = TrackingChannel::GAME;
};

class EventStatisticsTest : public testing::Test {
 protected:
  // Each event goes into a batch of its own, because player and channel belong to the batch while
  // one list may mix several of them. Configuration id and app version are the same for every
  // event. A test may call this more than once to add to what is already stored.
  void Store(const std::vector<StatisticsEvent>& events) {
    for (const StatisticsEvent& event : events) {
      TrackingBatch batch;
      batch.channel = event.channel;
      batch.ostrakUid = event.player;
      batch.events.push_back(TrackedEvent{event.name, event.value, event.timeMs, event.session, "cfg", "1.0-1"});
      database.StoreTrackingBatch(batch);
    }
  }

  // The order of these members matters: the folder must exist before the database opens in it, and
  // the statistics are built on the database. Destruction runs the other way round, so the folder
  // goes last. Each test gets a new fixture object and with it a database of its own.
  testing_support::TempFolder folder;
  Database database{folder.path()};
  EventStatistics statistics{database};
};

// Days and minutes count from zero: At(1, 3) is 2027-01-02 00:03 UTC. DAY_MS is 64 bits wide, so
// the product does not overflow an int.
std::int64_t At(int day, int minute) { return JAN_1_2027_MS + day * DAY_MS + minute * 60'000LL; }

// Two players: ann wins the first two levels and stops at the third; bob loses the first level
// twice, wins it, then stops at the second. A third player only opened the game.
std::vector<StatisticsEvent> TwoPlayersEvents() {
  // Sessions s1 and s2 lie on the first day, s3 and s4 on the second. The time range and activity
  // tests rely on this split, so moving an event to another day changes their figures too.
  return {
      {"ann", "s1", "level_attempts_1", "PinPull_1", At(0, 1)},
      {"ann", "s1", "completed_level_1", "PinPull_1", At(0, 2)},
      {"ann", "s1", "level_attempts_2", "RoadCross_1", At(0, 3)},
      {"ann", "s1", "completed_level_2", "RoadCross_1", At(0, 4)},
      {"ann", "s1", "level_attempts_3", "PinPull_2", At(0, 5)},
      {"bob", "s2", "level_attempts_1", "PinPull_1", At(0, 1)},
      {"bob", "s2", "level_attempts_1", "PinPull_1", At(0, 2)},
      {"bob", "s3", "level_attempts_1", "PinPull_1", At(1, 1)},
      {"bob", "s3", "completed_level_1", "PinPull_1", At(1, 2)},
      {"bob", "s3", "level_attempts_2", "RoadCross_1", At(1, 3)},
      {"cy", "s4", "open", "", At(1, 5)},
  };
}

TEST_F(EventStatisticsTest, TheFunnelCountsAttemptsCompletionsPlayersAndWhereEachPlayerStopped) {
  Store(TwoPlayersEvents());
  const auto funnel = statistics.Funnel({});

  struct Expected {
    std::string level, kind;
    std::int64_t position, attempts, completions, players, stopped;
  };
  // For PinPull_1, ann's one attempt and bob's three make 4, both complete it and both go on, so
  // nobody stopped there. RoadCross_1 has an attempt from each, but only ann completes it, so bob
  // stopped there. PinPull_2 is ann's alone and not completed. The player cy gets no row, since
  // opening the game is not a level event.
  const std::vector<Expected> expected = {
      {"PinPull_1", "PinPull", 1, 4, 2, 2, 0},
      {"RoadCross_1", "RoadCross", 2, 2, 1, 2, 1},
      {"PinPull_2", "PinPull", 3, 1, 0, 1, 1},
  };
  ASSERT_EQ(funnel.levels.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& row = funnel.levels[i];
    SCOPED_TRACE(expected[i].level);
    EXPECT_EQ(row.level, expected[i].level) << "levels come in the order they are played";
    EXPECT_EQ(row.kind, expected[i].kind);
    EXPECT_EQ(row.position, expected[i].position);
    EXPECT_EQ(row.attempts, expected[i].attempts);
    EXPECT_EQ(row.completions, expected[i].completions);
    EXPECT_EQ(row.players, expected[i].players);
    EXPECT_EQ(row.stopped, expected[i].stopped);
  }
  // A kind adds up its levels: PinPull has 4 + 1 attempts, 2 + 0 completions and 0 + 1 stopped
  // players.
  ASSERT_EQ(funnel.kinds.size(), 2u);
  EXPECT_EQ(funnel.kinds[0].kind, "PinPull");
  EXPECT_EQ(funnel.kinds[0].attempts, 5);
  EXPECT_EQ(funnel.kinds[0].completions, 2);
  EXPECT_EQ(funnel.kinds[0].stopped, 1);
  EXPECT_EQ(funnel.kinds[1].kind, "RoadCross");
  EXPECT_EQ(funnel.kinds[1].stopped, 1);
}

TEST_F(EventStatisticsTest, ATimeRangeKeepsOnlyTheEventsRaisedWithinIt) {
  Store(TwoPlayersEvents());
  // The second day alone: bob's third attempt and his completion, then his attempt at the second
  // level, where he is the one who stopped.
  const auto funnel = statistics.Funnel(TimeRange{At(1, 0), At(2, 0)});
  // All of ann's events fall on the first day, so PinPull_2, which only she reached, has no row
  // here.
  ASSERT_EQ(funnel.levels.size(), 2u);
  EXPECT_EQ(funnel.levels[0].level, "PinPull_1");
  EXPECT_EQ(funnel.levels[0].attempts, 1);
  EXPECT_EQ(funnel.levels[0].completions, 1);
  EXPECT_EQ(funnel.levels[0].stopped, 0);
  EXPECT_EQ(funnel.levels[1].stopped, 1);
  // The end of a range is not part of it.
  EXPECT_TRUE(statistics.Funnel(TimeRange{At(0, 0), At(0, 1)}).levels.empty());
  // One millisecond more takes in the attempts ann and bob both raised at exactly At(0, 1), hence
  // 2.
  EXPECT_EQ(statistics.Funnel(TimeRange{At(0, 0), At(0, 1) + 1}).levels.at(0).attempts, 2);
}

TEST_F(EventStatisticsTest, LevelsPlayedOutsideTheSequenceComeLastAndOddEventsAreLeftOut) {
  // Only the first two events may count. The others each break one condition: an empty level name,
  // the cross-promotion channel, and a name without the underscore and number after the prefix.
  Store({
      {"ann", "s1", "level_attempts_-1", "Stencil_2", At(0, 1)},  // a level started with --level
      {"ann", "s1", "level_attempts_1", "PinPull_1", At(0, 2)},
      {"ann", "s1", "level_attempts_2", "", At(0, 3)},  // no level named
      {"ann", "s1", "level_attempts_1", "PinPull_1", At(0, 4), TrackingChannel::XPROMO},
      {"ann", "s1", "level_attemptsX", "PinPull_1", At(0, 5)},
  });
  const auto funnel = statistics.Funnel({});
  ASSERT_EQ(funnel.levels.size(), 2u);
  EXPECT_EQ(funnel.levels[0].level, "PinPull_1");
  // Three events that name PinPull_1 were stored; a result of 2 or 3 would mean that the channel
  // or the event name was not checked.
  EXPECT_EQ(funnel.levels[0].attempts, 1);
  EXPECT_EQ(funnel.levels[1].level, "Stencil_2");
  // The position is the number at the end of the event name, here -1. Sorting by that number alone
  // would put this level first, so its place at the end is a rule of its own.
  EXPECT_EQ(funnel.levels[1].position, -1);
}

TEST_F(EventStatisticsTest, ActivityCountsDistinctSessionsAndPlayersPerUtcDay) {
  Store(TwoPlayersEvents());
  // Neither extra event may change the first day's figures: the first repeats a session and a
  // player already counted, and the second has neither, so an empty id must not count as one more.
  Store({{"ann", "s1", "open", "", At(0, 9), TrackingChannel::XPROMO}, {"", "", "open", "", At(0, 10)}});
  const auto days = statistics.Activity({});
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].day, "2027-01-01");
  EXPECT_EQ(days[0].sessions, 2) << "s1 and s2; an event without a session counts none";
  EXPECT_EQ(days[0].players, 2);
  EXPECT_EQ(days[1].day, "2027-01-02");
  EXPECT_EQ(days[1].sessions, 2) << "s3 and s4";
  EXPECT_EQ(days[1].players, 2) << "bob and cy";
}

TEST_F(EventStatisticsTest, AdsAreCountedPerFormatWithOnlyTheMetricsEachFormatHas) {
  // Most names are a metric followed by a format. The exception is video_reward_received, which
  // names no format and still has to count as a reward of rewarded_video. The hint event is no ad
  // event and must not show up anywhere.
  const std::vector<std::pair<std::string, int>> raised = {
      {"loaded_banner", 2},
      {"impression_banner", 3},
      {"clicked_banner", 1},
      {"impression_interstitial", 2},
      {"closed_interstitial", 2},
      {"loaded_rewarded_video", 4},
      {"impression_rewarded_video", 1},
      {"video_reward_received", 1},
      {"closed_rewarded_video", 1},
      {"press_hint", 5},
  };
  std::vector<StatisticsEvent> events;
  for (const auto& [name, count] : raised) {
    // Every event has the same player and session, so the expected figures hold only if events are
    // counted and not distinct players.
    for (int i = 0; i < count; ++i) events.push_back({"ann", "s1", name, "unit", At(0, i)});
  }
  Store(events);
  const auto formats = statistics.Ads({});
  ASSERT_EQ(formats.size(), 3u);
  using Counts = std::map<std::string, std::int64_t>;
  EXPECT_EQ(formats[0].format, "banner");
  // Comparing whole maps checks the keys as well: a banner must have no "closed" or "rewards"
  // entry, while a metric that a format does have appears with 0 when nothing was raised, as
  // "loaded" does for interstitials.
  EXPECT_EQ(formats[0].counts, (Counts{{"loaded", 2}, {"impressions", 3}, {"clicks", 1}}));
  EXPECT_EQ(formats[1].format, "interstitial");
  EXPECT_EQ(formats[1].counts, (Counts{{"loaded", 0}, {"impressions", 2}, {"clicks", 0}, {"closed", 2}}));
  EXPECT_EQ(formats[2].format, "rewarded_video");
  EXPECT_EQ(formats[2].counts,
            (Counts{{"loaded", 4}, {"impressions", 1}, {"clicks", 0}, {"closed", 1}, {"rewards", 1}}));
}

TEST_F(EventStatisticsTest, PromotionsJoinTrackedEventsAndLinkHitsPerCampaign) {
  Store({
      {"ann", "s1", "impression_cross_promo", "tower", At(0, 1), TrackingChannel::XPROMO},
      {"ann", "s1", "impression_cross_promo", "tower", At(0, 2), TrackingChannel::XPROMO},
      {"ann", "s1", "clicked_cross_promo", "tower", At(0, 3), TrackingChannel::XPROMO},
      {"ann", "s1", "impression_cross_promo", "rush", At(0, 4), TrackingChannel::XPROMO},
      {"ann", "s1", "impression_cross_promo", "ignored-on-the-game-channel", At(0, 5)},
  });
  using ostrak::devserver::PromoLinkKind;
  // These hits make the two sources differ: tower has both tracked events and a link hit, rush
  // only a tracked event, and knot only a link click. A join that started from the tracked events
  // would lose knot.
  database.StorePromoLinkHit(PromoLinkKind::IMPRESSION, "tower", "ann");
  database.StorePromoLinkHit(PromoLinkKind::CLICK, "knot", "ann");

  const auto campaigns = statistics.Promotions({});
  ASSERT_EQ(campaigns.size(), 3u);
  // The rows come ordered by campaign id, although tower was stored first.
  EXPECT_EQ(campaigns[0].campaignId, "knot");
  EXPECT_EQ(campaigns[0].impressions, 0);
  EXPECT_EQ(campaigns[0].linkClicks, 1) << "a campaign known only from its link still shows";
  EXPECT_EQ(campaigns[1].campaignId, "rush");
  EXPECT_EQ(campaigns[1].impressions, 1);
  EXPECT_EQ(campaigns[2].campaignId, "tower");
  EXPECT_EQ(campaigns[2].impressions, 2);
  EXPECT_EQ(campaigns[2].clicks, 1);
  EXPECT_EQ(campaigns[2].linkImpressions, 1);
  // Link hits are dated when the server received them, now, which is not this minute of 2027.
  EXPECT_TRUE(statistics.Promotions(TimeRange{At(0, 0), At(0, 1)}).empty());
}

TEST_F(EventStatisticsTest, RequestTextReachesTheQueriesOnlyAsValues) {
  // Pasted into the SQL text, the quote and bracket would end the value and start a second
  // statement. Bound as a value, the string comes back unchanged as the level's name.
  const std::string hostile = "PinPull_1' OR '1'='1'); DROP TABLE events; --";
  Store({{"ann", "s1", "level_attempts_1", hostile, At(0, 1)}});
  const auto funnel = statistics.Funnel({});
  ASSERT_EQ(funnel.levels.size(), 1u);
  EXPECT_EQ(funnel.levels[0].level, hostile);
  EXPECT_EQ(statistics.Activity({}).size(), 1u) << "the events table is still there";
}

TEST(LevelKindOf, IsTheNameWithoutItsTrailingNumber) {
  // Only a last underscore followed by digits is cut, so "Path_Kiss_12" keeps its first
  // underscore. "Stencil_" has no digits, "Pull_x" has a letter there, and "_3" would leave an
  // empty kind, so those names stay whole.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"PinPull_1", "PinPull"}, {"Path_Kiss_12", "Path_Kiss"}, {"Boot", "Boot"},
      {"Stencil_", "Stencil_"}, {"Pull_x", "Pull_x"},          {"_3", "_3"},
  };
  for (const auto& [level, kind] : cases) EXPECT_EQ(ostrak::devserver::LevelKind(level), kind) << level;
}

}  // namespace
