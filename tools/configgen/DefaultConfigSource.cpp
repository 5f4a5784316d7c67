/*
 * Turns JSON text into a game configuration and gives up at the first problem. Member names are
 * compared with the fields of the record types, first for the outer object and then for
 * adsFrequencyDef; only then are the values read and the level list checked. Each failure fills
 * error and returns nothing, while success leaves error untouched.
 */
#include "tools/configgen/DefaultConfigSource.h"

#include <set>

#include "engine/core/JsonRecord.h"

namespace configgen {
namespace {

// Names the first member that is missing from or unknown to the record, if any.
std::optional<std::string> MemberMismatch(const engine::TypeInfo& type, const engine::Json& object,
                                          const std::string& where) {
  if (!object.is_object()) return where + " must be a JSON object";
  // The set is sorted, so of several missing members the alphabetically first is named. Missing
  // members come before unknown ones: "levelData" in place of "levelsData" is reported as a lack
  // of "levelsData".
  std::set<std::string> fields;
  for (const engine::FieldInfo& field : type.OwnFields()) fields.insert(field.name);
  for (const std::string& field : fields)
    if (!object.contains(field)) return where + " lacks the member \"" + field + "\"";
  for (const auto& member : object.items())
    if (!fields.contains(member.key())) return where + " has the unknown member \"" + member.key() + "\"";
  return std::nullopt;
}

}  // namespace

std::optional<Ostrak::GameConfig> ReadDefaultConfig(std::string_view jsonText, std::string& error) {
  // With exceptions turned off, bad syntax comes back as a discarded value.
  const engine::Json source = engine::Json::parse(jsonText, nullptr, false);
  if (source.is_discarded()) {
    error = "malformed JSON";
    return std::nullopt;
  }
  if (auto mismatch = MemberMismatch(Ostrak::GameConfig::StaticType(), source, "the configuration")) {
    error = *mismatch;
    return std::nullopt;
  }
  // Looking up a key in a const object requires the key to exist, so this follows the check of the
  // outer object.
  if (auto mismatch =
          MemberMismatch(Ostrak::AdsFrequencyDef::StaticType(), source["adsFrequencyDef"], "adsFrequencyDef")) {
    error = *mismatch;
    return std::nullopt;
  }
  Ostrak::GameConfig config;
  if (auto readError = engine::FromJson(source, config)) {
    error = *readError;
    return std::nullopt;
  }
  if (config.levelsData.empty()) {
    error = "levelsData lists no level";
    return std::nullopt;
  }
  for (const std::string& level : config.levelsData) {
    if (level.empty()) {
      error = "levelsData holds an empty level name";
      return std::nullopt;
    }
  }
  return config;
}

}  // namespace configgen
