/*
 * Answers the dashboard's questions by running fixed queries over the stored events and copying
 * the rows into plain structs. Each method opens a read on the Database, binds the range as ?1 and
 * ?2 and steps through the result, whose columns are read by position. Grouping happens in SQL;
 * C++ adds only the totals per kind and the fixed order of the ad formats. The start of the range
 * is included and its end excluded in every query.
 */
#include "server/src/EventStatistics.h"

#include "server/src/Database.h"
#include "server/src/SqliteStatement.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace ostrak::devserver {
namespace {

// The level events' names are "level_attempts_" or "completed_level_" followed by the level's
// place in the player's sequence; their value is the level's name.
constexpr std::string_view FUNNEL_SQL = R"sql(
WITH level_events AS (
    SELECT id, ostrak_uid, value AS level, time_ms,
           substr(event_name, 1, 15) = 'level_attempts_' AS is_attempt,
           CAST(CASE WHEN substr(event_name, 1, 15) = 'level_attempts_' THEN substr(event_name, 16)
                     ELSE substr(event_name, 17) END AS INTEGER) AS position
    FROM events
    WHERE channel = 'game' AND time_ms >= ?1 AND time_ms < ?2 AND value <> ''
      AND (substr(event_name, 1, 15) = 'level_attempts_' OR substr(event_name, 1, 16) = 'completed_level_')
),
latest_attempts AS (
    SELECT level, COUNT(*) AS stopped FROM (
        SELECT level, ROW_NUMBER() OVER (PARTITION BY ostrak_uid ORDER BY time_ms DESC, id DESC) AS recency
        FROM level_events WHERE is_attempt)
    WHERE recency = 1 GROUP BY level
)
SELECT e.level,
       COALESCE(MIN(CASE WHEN e.position > 0 THEN e.position END), -1) AS first_position,
       SUM(e.is_attempt),
       SUM(NOT e.is_attempt),
       COUNT(DISTINCT CASE WHEN e.is_attempt THEN e.ostrak_uid END),
       COALESCE(MAX(l.stopped), 0)
FROM level_events e LEFT JOIN latest_attempts l ON l.level = e.level
GROUP BY e.level
ORDER BY first_position < 0, first_position, e.level
)sql";

// The division drops the milliseconds, since date() reads seconds, and gives UTC days. NULLIF
// turns an empty id into NULL, which COUNT(DISTINCT) passes over, so a day whose events carry no
// ids still appears, with zeros. A day without events has no row.
constexpr std::string_view ACTIVITY_SQL = R"sql(
SELECT date(time_ms / 1000, 'unixepoch') AS day,
       COUNT(DISTINCT NULLIF(session_id, '')),
       COUNT(DISTINCT NULLIF(ostrak_uid, ''))
FROM events
WHERE time_ms >= ?1 AND time_ms < ?2
GROUP BY day
ORDER BY day
)sql";

// Which event counts as what for each format (the event names of the ad mediation), counted in
// one pass over the range.
constexpr std::string_view ADS_SQL = R"sql(
WITH ad_events(format, metric, event_name) AS (VALUES
    ('banner', 'loaded', 'loaded_banner'),
    ('banner', 'impressions', 'impression_banner'),
    ('banner', 'clicks', 'clicked_banner'),
    ('interstitial', 'loaded', 'loaded_interstitial'),
    ('interstitial', 'impressions', 'impression_interstitial'),
    ('interstitial', 'clicks', 'clicked_interstitial'),
    ('interstitial', 'closed', 'closed_interstitial'),
    ('rewarded_video', 'loaded', 'loaded_rewarded_video'),
    ('rewarded_video', 'impressions', 'impression_rewarded_video'),
    ('rewarded_video', 'clicks', 'clicked_rewarded_video'),
    ('rewarded_video', 'closed', 'closed_rewarded_video'),
    ('rewarded_video', 'rewards', 'video_reward_received')
),
counted AS (
    SELECT event_name, COUNT(*) AS raised
    FROM events
    WHERE channel = 'game' AND time_ms >= ?1 AND time_ms < ?2
      AND event_name IN (SELECT event_name FROM ad_events)
    GROUP BY event_name
)
SELECT a.format, a.metric, COALESCE(c.raised, 0)
FROM ad_events a LEFT JOIN counted c ON c.event_name = a.event_name
)sql";

// Each source is totalled per campaign before the join; joined as raw rows, 3 events and 2 hits of
// one campaign would multiply to 6. The UNION keeps a campaign that only one source knows, and
// COALESCE sets its other counts to 0. Events are placed by time_ms, link hits by the time they
// were received.
constexpr std::string_view PROMOTIONS_SQL = R"sql(
WITH tracked AS (
    SELECT value AS campaign,
           SUM(event_name = 'impression_cross_promo') AS impressions,
           SUM(event_name = 'clicked_cross_promo') AS clicks
    FROM events
    WHERE channel = 'xpromo' AND time_ms >= ?1 AND time_ms < ?2
      AND event_name IN ('impression_cross_promo', 'clicked_cross_promo')
    GROUP BY value
),
links AS (
    SELECT campaign_id AS campaign, SUM(kind = 'impression') AS impressions, SUM(kind = 'click') AS clicks
    FROM promo_link_hits
    WHERE received_at_ms >= ?1 AND received_at_ms < ?2
    GROUP BY campaign_id
),
campaigns AS (SELECT campaign FROM tracked UNION SELECT campaign FROM links)
SELECT c.campaign, COALESCE(t.impressions, 0), COALESCE(t.clicks, 0), COALESCE(l.impressions, 0),
       COALESCE(l.clicks, 0)
FROM campaigns c LEFT JOIN tracked t ON t.campaign = c.campaign LEFT JOIN links l ON l.campaign = c.campaign
ORDER BY c.campaign
)sql";

// The order in which Ads answers. A format named in ADS_SQL must be listed here too, because Ads
// uses the entry it looks up without checking that there is one.
constexpr std::string_view AD_FORMATS[] = {"banner", "interstitial", "rewarded_video"};

void BindRange(SqliteStatement& query, const TimeRange& range) { query.Bind(1, range.fromMs).Bind(2, range.toMs); }

// Attempts of 5 for PinPull_1, 2 for Sort_1 and 3 for PinPull_2 become PinPull 8 and Sort 2, in
// that order. Distinct players are not summed, since one player may try several levels of a kind
// and would count twice; stopped can be, because a player stops at one level only.
std::vector<KindFunnelRow> SumByKind(const std::vector<LevelFunnelRow>& levels) {
  std::vector<KindFunnelRow> kinds;
  for (const LevelFunnelRow& level : levels) {
    auto kind =
        std::find_if(kinds.begin(), kinds.end(), [&](const KindFunnelRow& row) { return row.kind == level.kind; });
    if (kind == kinds.end()) {
      // The insert may move the vector's storage, so kind must take the iterator it returns.
      kind = kinds.insert(kinds.end(), KindFunnelRow{level.kind});
    }
    kind->attempts += level.attempts;
    kind->completions += level.completions;
    kind->stopped += level.stopped;
  }
  return kinds;
}

}  // namespace

std::string LevelKind(const std::string& level) {
  const std::size_t underscore = level.rfind('_');
  // Names such as "PinPull", "_3" and "PinPull_" stay whole: there must be text on both sides of
  // the last underscore.
  if (underscore == std::string::npos || underscore == 0 || underscore + 1 == level.size()) {
    return level;
  }
  // The lambda takes unsigned char because std::isdigit is undefined for negative values, which
  // bytes of non-ASCII names can be. Only the last part is cut: "A_2_3" gives "A_2".
  const bool numbered = std::all_of(level.begin() + static_cast<std::ptrdiff_t>(underscore) + 1, level.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
  return numbered ? level.substr(0, underscore) : level;
}

LevelFunnel EventStatistics::Funnel(const TimeRange& range) {
  LevelFunnel funnel;
  database_.Read([&](sqlite3* db) {
    SqliteStatement query(db, FUNNEL_SQL);
    BindRange(query, range);
    while (query.Step()) {
      LevelFunnelRow row;
      row.level = query.ColumnText(0);
      row.kind = LevelKind(row.level);
      // Only positions above 0 count towards the minimum. A level without one gets -1, and the
      // query sorts it after the others.
      row.position = query.ColumnInteger(1);
      row.attempts = query.ColumnInteger(2);
      row.completions = query.ColumnInteger(3);
      row.players = query.ColumnInteger(4);
      // The query ranks a player's attempts by time, then by id, and counts the latest: attempts
      // at A, B and A again count once, at A. Completions play no part, so a player who finished
      // that level still counts.
      row.stopped = query.ColumnInteger(5);
      funnel.levels.push_back(std::move(row));
    }
  });
  // Relies on the order of the query, since the kinds come out in the order their first level
  // appears.
  funnel.kinds = SumByKind(funnel.levels);
  return funnel;
}

std::vector<DayActivity> EventStatistics::Activity(const TimeRange& range) {
  std::vector<DayActivity> days;
  database_.Read([&](sqlite3* db) {
    SqliteStatement query(db, ACTIVITY_SQL);
    BindRange(query, range);
    while (query.Step()) {
      days.push_back({query.ColumnText(0), query.ColumnInteger(1), query.ColumnInteger(2)});
    }
  });
  return days;
}

std::vector<AdFormatCounts> EventStatistics::Ads(const TimeRange& range) {
  std::vector<AdFormatCounts> formats;
  // All formats are entered before the read, so that the rows only fill in counts and their order
  // does not matter.
  for (const std::string_view format : AD_FORMATS) {
    formats.push_back({std::string(format), {}});
  }
  database_.Read([&](sqlite3* db) {
    SqliteStatement query(db, ADS_SQL);
    BindRange(query, range);
    while (query.Step()) {
      const std::string format = query.ColumnText(0);
      const auto entry = std::find_if(formats.begin(), formats.end(),
                                      [&](const AdFormatCounts& counts) { return counts.format == format; });
      // The query starts from its own list of metrics, so one that was not raised in the range is
      // stored as 0, while one the format lacks, such as "closed" for a banner, gets no key.
      entry->counts[query.ColumnText(1)] = query.ColumnInteger(2);
    }
  });
  return formats;
}

std::vector<CampaignCounts> EventStatistics::Promotions(const TimeRange& range) {
  std::vector<CampaignCounts> campaigns;
  database_.Read([&](sqlite3* db) {
    SqliteStatement query(db, PROMOTIONS_SQL);
    BindRange(query, range);
    while (query.Step()) {
      // The braces fill CampaignCounts by position, so the columns of PROMOTIONS_SQL and the
      // members must keep the same order.
      campaigns.push_back({query.ColumnText(0), query.ColumnInteger(1), query.ColumnInteger(2), query.ColumnInteger(3),
                           query.ColumnInteger(4)});
    }
  });
  return campaigns;
}

}  // namespace ostrak::devserver
