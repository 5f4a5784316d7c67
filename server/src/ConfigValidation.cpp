/*
 * Decides whether an edited game configuration may be saved, and lays an accepted one out in a
 * fixed member order. ConfigProblems hands one ProblemList to the checks, which note a sentence
 * and carry on, so an operator sees several mistakes from one attempt. A value of the wrong kind
 * ends only the check of that value. CanonicalConfig copies the members without checking them
 * again, so it must run after ConfigProblems has returned an empty list.
 */
#include "server/src/ConfigValidation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

namespace ostrak::devserver {
namespace {

constexpr std::string_view CFG_ID = "cfgId";
constexpr std::string_view PUSH_MIN_LEVEL = "pushNotificationMinLevel";
constexpr std::string_view DEBUG_CODE = "debugCode";
constexpr std::string_view REVIEW_LEVEL = "reviewLevel";
constexpr std::string_view SHOW_CROSS_PROMOTE = "showCrossPromote";
constexpr std::string_view LEVELS = "levelsData";
constexpr std::string_view ADS_FREQUENCY = "adsFrequencyDef";

// This list is both the set of accepted names and the output order in CanonicalConfig. A name
// added here also needs its own check in ConfigProblems: without one, a missing value passes
// validation and then makes CanonicalConfig throw.
constexpr std::array<std::string_view, 7> CONFIG_MEMBERS = {
    CFG_ID, PUSH_MIN_LEVEL, DEBUG_CODE, REVIEW_LEVEL, SHOW_CROSS_PROMOTE, LEVELS, ADS_FREQUENCY};
// Seconds, except NumOfRetry, a count.
constexpr std::array<std::string_view, 7> AD_TIMING_MEMBERS = {
    "DelayLoadBanner", "DelayLoadRV", "DelayLoadInt", "Interstitial", "RetryTime", "WaitingTime", "NumOfRetry"};
constexpr std::size_t MAX_CFG_ID_LENGTH = 128;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

class ProblemList {
 public:
  void Add(std::string problem) { problems_.push_back(std::move(problem)); }
  // Moves the list out, so it belongs at the very end of a validation.
  std::vector<std::string> Take() { return std::move(problems_); }

  // The member when it is there; a problem noted when it is not.
  const nlohmann::json* Member(const nlohmann::json& object, std::string_view name, std::string_view path) {
    const auto found = object.find(std::string(name));
    if (found == object.end()) {
      Add(Quoted(path) + " is missing");
      return nullptr;
    }
    // The pointer reaches into object and holds only while that document lives unchanged. A member
    // set to null counts as present, and the type checks refuse it.
    return &*found;
  }

  // prefix only shapes the message: an extra member X among the ad timings is reported as
  // "adsFrequencyDef.X".
  void RefuseUnknownMembers(const nlohmann::json& object, const auto& known, std::string_view prefix) {
    for (const auto& [name, value] : object.items()) {
      if (std::find(known.begin(), known.end(), name) == known.end()) {
        Add("unknown member " + Quoted(std::string(prefix) + name) + ": the game's configuration has no such setting");
      }
    }
  }

  // Accepts 0 to 2147483647. The parser keeps non-negative integers as unsigned and negative ones
  // as signed, so each is compared in its own type: 18446744073709551615 read as a signed 64-bit
  // value would become -1 and be called negative instead of too large. 5.0 is refused because it
  // is stored as floating point.
  void CheckCount(const nlohmann::json& object, std::string_view name, std::string_view path) {
    const nlohmann::json* value = Member(object, name, path);
    if (value == nullptr) {
      return;
    }
    if (!value->is_number_integer()) {
      Add(Quoted(path) + " must be a whole number");
    } else if (value->is_number_unsigned() ? value->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                           : value->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
      Add(Quoted(path) + " is too large (at most " + std::to_string(std::numeric_limits<std::int32_t>::max()) + ")");
    } else if (!value->is_number_unsigned() && value->get<std::int64_t>() < 0) {
      Add(Quoted(path) + " must not be negative");
    }
  }

 private:
  std::vector<std::string> problems_;
};

void CheckLevels(ProblemList& problems, const nlohmann::json& levels, const std::vector<std::string>& knownLevels) {
  if (!levels.is_array()) {
    problems.Add(Quoted(LEVELS) + " must be a list of level names");
    return;
  }
  if (levels.empty()) {
    problems.Add("the level list must not be empty: the game would have nothing to play");
    return;
  }
  // Holds only known names. With "A" known, the list A, A, X gives two problems: A is listed twice
  // and X is unknown. A repeated unknown name is reported as unknown each time.
  std::set<std::string> seen;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!levels[i].is_string()) {
      problems.Add("level " + std::to_string(i + 1) + " of the list is not a name");
      continue;
    }
    const std::string name = levels[i].get<std::string>();
    if (std::find(knownLevels.begin(), knownLevels.end(), name) == knownLevels.end()) {
      problems.Add("unknown level " + Quoted(name) + ": the build has no scene of that name");
    } else if (!seen.insert(name).second) {
      problems.Add("level " + Quoted(name) + " is listed twice");
    }
  }
}

void CheckDebugCode(ProblemList& problems, const nlohmann::json& code) {
  if (!code.is_string()) {
    problems.Add(Quoted(DEBUG_CODE) + " must be text");
    return;
  }
  const std::string text = code.get<std::string>();
  // all_of is true for empty text, so an empty code passes; "A1" fails on its capital letter.
  const bool tappable =
      std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
  if (!tappable) {
    problems.Add(Quoted(DEBUG_CODE) +
                 " may hold only the letters a-z and digits, which Morse on the settings "
                 "switches can spell");
  }
}

void CheckCfgId(ProblemList& problems, const nlohmann::json& id) {
  // The type test comes first because get<std::string>() throws on a value that is not text.
  if (!id.is_string() || id.get<std::string>().empty()) {
    problems.Add(Quoted(CFG_ID) + " must be a non-empty text: every tracked event carries it");
  } else if (id.get<std::string>().size() > MAX_CFG_ID_LENGTH) {
    problems.Add(Quoted(CFG_ID) + " is longer than " + std::to_string(MAX_CFG_ID_LENGTH) + " characters");
  }
}

}  // namespace

std::vector<std::string> ConfigProblems(const nlohmann::json& document, const std::vector<std::string>& knownLevels) {
  ProblemList problems;
  // A list or a bare number gets this one sentence instead of a missing-member problem for each
  // setting.
  if (!document.is_object()) {
    problems.Add("the configuration must be a JSON object");
    return problems.Take();
  }
  problems.RefuseUnknownMembers(document, CONFIG_MEMBERS, "");
  if (const auto* id = problems.Member(document, CFG_ID, CFG_ID)) {
    CheckCfgId(problems, *id);
  }
  problems.CheckCount(document, PUSH_MIN_LEVEL, PUSH_MIN_LEVEL);
  problems.CheckCount(document, REVIEW_LEVEL, REVIEW_LEVEL);
  if (const auto* code = problems.Member(document, DEBUG_CODE, DEBUG_CODE)) {
    CheckDebugCode(problems, *code);
  }
  if (const auto* show = problems.Member(document, SHOW_CROSS_PROMOTE, SHOW_CROSS_PROMOTE);
      show && !show->is_boolean()) {
    problems.Add(Quoted(SHOW_CROSS_PROMOTE) + " must be true or false");
  }
  if (const auto* levels = problems.Member(document, LEVELS, LEVELS)) {
    CheckLevels(problems, *levels, knownLevels);
  }
  if (const auto* ads = problems.Member(document, ADS_FREQUENCY, ADS_FREQUENCY)) {
    if (!ads->is_object()) {
      problems.Add(Quoted(ADS_FREQUENCY) + " must be an object of ad timings");
    } else {
      problems.RefuseUnknownMembers(*ads, AD_TIMING_MEMBERS, std::string(ADS_FREQUENCY) + ".");
      for (const std::string_view timing : AD_TIMING_MEMBERS) {
        problems.CheckCount(*ads, timing, std::string(ADS_FREQUENCY) + "." + std::string(timing));
      }
    }
  }
  return problems.Take();
}

nlohmann::ordered_json CanonicalConfig(const nlohmann::json& document) {
  nlohmann::ordered_json canonical = nlohmann::ordered_json::object();
  for (const std::string_view member : CONFIG_MEMBERS) {
    // The ad timings are copied one by one below, so that they are put in order as well.
    if (member != ADS_FREQUENCY) {
      canonical[std::string(member)] = document.at(std::string(member));
    }
  }
  // Appended after the loop, which matches CONFIG_MEMBERS only while ADS_FREQUENCY is its last
  // entry. ordered_json keeps members in a vector, so adding another member to canonical while ads
  // is in use could leave the reference dangling.
  nlohmann::ordered_json& ads = canonical[std::string(ADS_FREQUENCY)];
  for (const std::string_view timing : AD_TIMING_MEMBERS) {
    ads[std::string(timing)] = document.at(std::string(ADS_FREQUENCY)).at(std::string(timing));
  }
  return canonical;
}

}  // namespace ostrak::devserver
