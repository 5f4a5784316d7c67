#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace ostrak::devserver {

class Database;

// Events raised at or after fromMs and before toMs (milliseconds since 1970, UTC), by the time the
// game stamped on them.
struct TimeRange {
  std::int64_t fromMs = std::numeric_limits<std::int64_t>::min();
  std::int64_t toMs = std::numeric_limits<std::int64_t>::max();
};

struct LevelFunnelRow {
  std::string level;
  std::string kind;
  std::int64_t position = -1;  // the smallest place in a player's sequence it was played at, -1 if none
  std::int64_t attempts = 0;
  std::int64_t completions = 0;
  std::int64_t players = 0;  // distinct players who attempted it
  std::int64_t stopped = 0;  // players whose latest attempt in the range was at this level
};

struct KindFunnelRow {
  std::string kind;
  std::int64_t attempts = 0;
  std::int64_t completions = 0;
  std::int64_t stopped = 0;
};

struct LevelFunnel {
  std::vector<LevelFunnelRow> levels;  // in sequence order, then by name
  std::vector<KindFunnelRow> kinds;    // in the order their first level appears
};

struct DayActivity {
  std::string day;  // YYYY-MM-DD, UTC
  std::int64_t sessions = 0;
  std::int64_t players = 0;
};

// Counts of one ad format; metrics the format does not have are absent.
struct AdFormatCounts {
  std::string format;  // "banner", "interstitial", "rewarded_video"
  std::map<std::string, std::int64_t> counts;
};

struct CampaignCounts {
  std::string campaignId;
  std::int64_t impressions = 0;  // impression events the game tracked
  std::int64_t clicks = 0;
  std::int64_t linkImpressions = 0;  // hits on the promotion's impression link
  std::int64_t linkClicks = 0;
};

// What the operator's dashboard shows, computed from the stored events with fixed SQL whose only
// inputs are bound parameters.
class EventStatistics {
 public:
  explicit EventStatistics(Database& database) : database_(database) {}

  // From the "level_attempts_N" and "completed_level_N" events, whose value is the level's name.
  LevelFunnel Funnel(const TimeRange& range);
  // Distinct session ids and players with any event, per day.
  std::vector<DayActivity> Activity(const TimeRange& range);
  // Loads, impressions, clicks, closes and rewards per ad format, in a fixed order.
  std::vector<AdFormatCounts> Ads(const TimeRange& range);
  // Per campaign id, from the cross-promotion events and the promotion link hits.
  std::vector<CampaignCounts> Promotions(const TimeRange& range);

 private:
  Database& database_;
};

// "PinPull_3" -> "PinPull": the name without its trailing "_N"; a name without one is its own kind.
std::string LevelKind(const std::string& level);

}  // namespace ostrak::devserver
