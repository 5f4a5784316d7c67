// The operator dashboard's figures over a busy backend: every query over all events of a database
// filled with what many players' level runs, ad events and promotions would send.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "server/src/Database.h"
#include "server/src/EventStatistics.h"

namespace {

using ostrak::devserver::Database;
using ostrak::devserver::EventStatistics;

// The order is the order of play: the position plus one becomes the number at the end of the level
// event names.
constexpr const char* BENCH_LEVELS[] = {"PinPull_1", "RoadCross_1",  "Stencil_1", "PathDelivery_1", "ReverseLK_1",
                                        "SOS_1",     "DrawEscape_1", "HexDrop_1", "PathKiss_1",     "Pull_1"};
constexpr const char* BENCH_AD_EVENTS[] = {"loaded_banner", "impression_banner", "impression_interstitial",
                                           "closed_interstitial", "loaded_rewarded_video"};

// players players, each playing up to all ten levels (fewer, at random, as players drop out),
// with an ad event after every level; about 25 events a player.
class FilledBackend {
 public:
  // The player count is part of the folder name, so the two sizes never share a database, and
  // leftovers of an interrupted run are deleted before filling. The fixed seed produces the same
  // events on every run, which keeps timings comparable.
  explicit FilledBackend(int players)
      : folder_(std::filesystem::temp_directory_path() / ("ostrak-dashboard-bench-" + std::to_string(players))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    database_ = std::make_unique<Database>(folder_);
    std::mt19937 random(7);
    const std::int64_t start = 1798761600000LL;
    for (int player = 0; player < players; ++player) {
      ostrak::devserver::TrackingBatch batch;
      batch.ostrakUid = "player-" + std::to_string(player);
      const std::string session = "session-" + std::to_string(player);
      // From 1 to 10 levels. The start time below falls anywhere within seven days, counted in
      // milliseconds.
      const int reached = 1 + static_cast<int>(random() % std::size(BENCH_LEVELS));
      std::int64_t time = start + static_cast<std::int64_t>(random() % (7 * 86400000LL));
      for (int level = 0; level < reached; ++level) {
        const std::string index = std::to_string(level + 1);
        batch.events.push_back({"level_attempts_" + index, BENCH_LEVELS[level], time += 1000, session, "cfg", "1.0-1"});
        // The last level reached is attempted but not completed, which gives the funnel its
        // drop-out. A player who reaches 3 sends three attempts, two completions and three ad
        // events, with times that rise from each event to the next.
        if (level + 1 < reached) {
          batch.events.push_back(
              {"completed_level_" + index, BENCH_LEVELS[level], time += 30000, session, "cfg", "1.0-1"});
        }
        batch.events.push_back(
            {BENCH_AD_EVENTS[random() % std::size(BENCH_AD_EVENTS)], "unit", time += 100, session, "cfg", "1.0-1"});
      }
      database_->StoreTrackingBatch(batch);
    }
  }
  ~FilledBackend() {
    // The database goes before its folder, so that nothing it still holds open or writes on
    // closing meets deleted files.
    database_.reset();
    std::filesystem::remove_all(folder_);
  }

  Database& database() { return *database_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Database> database_;
};

// Filling the backend happens before the timed loop and does not count towards the result. The
// benchmark library may call this function several times while it settles on an iteration count,
// and each call fills a new backend.
template <class Query>
void RunQuery(benchmark::State& state, Query query) {
  FilledBackend backend(static_cast<int>(state.range(0)));
  EventStatistics statistics(backend.database());
  for (auto _ : state) {
    // Keeps the compiler from dropping a query whose result is otherwise unused.
    benchmark::DoNotOptimize(query(statistics));
  }
}

void BM_DashboardFunnel(benchmark::State& state) {
  RunQuery(state, [](EventStatistics& statistics) { return statistics.Funnel({}); });
}
void BM_DashboardActivity(benchmark::State& state) {
  RunQuery(state, [](EventStatistics& statistics) { return statistics.Activity({}); });
}
void BM_DashboardAds(benchmark::State& state) {
  RunQuery(state, [](EventStatistics& statistics) { return statistics.Ads({}); });
}

// Each Arg reaches RunQuery as state.range(0), the number of players; the tenfold step shows how a
// query's time grows with the data.
BENCHMARK(BM_DashboardFunnel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DashboardActivity)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DashboardAds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
