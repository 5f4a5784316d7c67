/*
 * Holds the event names as compile-time constants and builds the per-level names from them.
 * Nothing here sends an event; callers pass these texts on. The text, not the constant's name,
 * identifies an event, so changing a text starts a new event while renaming a constant does not.
 */
#pragma once
// The names of the tracked events. The level events carry the level index: "level_attempts_3".
#include <string>
#include <string_view>

namespace Ostrak {

// Only static members, so the deleted constructor costs nothing and rules out pointless instances.
class EventsDef {
 public:
  EventsDef() = delete;

  static constexpr const char* OPEN = "open";
  static constexpr const char* LOADING_START = "loading_start";
  static constexpr const char* LOADING_END = "loading_end";
  static constexpr const char* LEVEL_ATTEMPTS = "level_attempts";
  static constexpr const char* COMPLETED_LEVEL = "completed_level";
  static constexpr const char* PRESS_RATING = "press_rating";
  static constexpr const char* PRESS_UPDATEGAME_BUTTON = "press_update_game";
  static constexpr const char* LOADED_BANNER = "loaded_banner";
  static constexpr const char* CLICKED_BANNER = "clicked_banner";
  static constexpr const char* IMPRESSION_BANNER = "impression_banner";
  static constexpr const char* REFRESHING_BANNER = "refreshing_banner";
  // Constants here are spelled both INTERSTITAL and INTERSTITIAL, while the texts all read
  // "interstitial"; search by the text.
  static constexpr const char* LOADED_INTERSTITAL = "loaded_interstitial";
  static constexpr const char* CLICKED_INTERSTITAL = "clicked_interstitial";
  static constexpr const char* IMPRESSION_INTERSTITIAL = "impression_interstitial";
  static constexpr const char* CLOSED_INTERSTITIAL = "closed_interstitial";
  static constexpr const char* LOADED_REWARDED_VIDEO = "loaded_rewarded_video";
  // Here and in REWARD_RECEIVED the text starts with "video_reward", unlike the "rewarded_video"
  // of its neighbours.
  static constexpr const char* REWARDED_AVAILABILITY = "video_reward_availability";
  static constexpr const char* CLICKED_REWARDED_VIDEO = "clicked_rewarded_video";
  static constexpr const char* IMPRESSION_REWARDED = "impression_rewarded_video";
  static constexpr const char* REWARD_RECEIVED = "video_reward_received";
  static constexpr const char* CLOSED_REWARDED_VIDEO = "closed_rewarded_video";
  static constexpr const char* IMPRESSION_CROSS_PROMO = "impression_cross_promo";
  static constexpr const char* CLICKED_CROSS_PROMO = "clicked_cross_promo";
  static constexpr const char* PRESS_HINT = "press_hint";
  static constexpr const char* PRESS_SKIP = "press_skip";
  static constexpr const char* PRESS_LEVELS = "press_levels";

  // "{0}_{1}": LevelEvent(LEVEL_ATTEMPTS, 3) is "level_attempts_3".
  static std::string LevelEvent(std::string_view name, int levelIndex) {
    // The index is written as it is, without padding or a range check: 12 gives "_12" and -1 gives
    // "_-1".
    return std::string(name) + "_" + std::to_string(levelIndex);
  }
};

}  // namespace Ostrak
