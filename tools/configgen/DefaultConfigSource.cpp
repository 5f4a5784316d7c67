/*
 * Turns JSON text into a GameConfig, stopping at the first problem and returning it as a failed
 * result. Member names are compared with the declared fields in both directions before FromJson
 * converts any value; the level list is checked last, on the converted record.
 */
#include "tools/configgen/DefaultConfigSource.h"

#include <set>

#include "engine/core/JsonRecord.h"

namespace configgen {
namespace {

// Fails naming the first member that is missing from or unknown to the record.
engine::Status CheckMembers(const engine::TypeInfo& type, const engine::Json& object, const std::string& where) {
  using engine::Status;
  if (!object.is_object()) return Status::Fail(where + " must be a JSON object");
  // The set is sorted, so of several missing members the alphabetically first is named.
  std::set<std::string> fields;
  for (const engine::FieldInfo& field : type.OwnFields()) fields.insert(field.name);
  for (const std::string& field : fields)
    if (!object.contains(field)) return Status::Fail(where + " lacks the member \"" + field + "\"");
  for (const auto& member : object.items())
    if (!fields.contains(member.key())) return Status::Fail(where + " has the unknown member \"" + member.key() + "\"");
  return Status::Ok();
}

}  // namespace

engine::Expected<Ostrak::GameConfig> ReadDefaultConfig(std::string_view jsonText) {
  using Read = engine::Expected<Ostrak::GameConfig>;
  // The last argument turns parse exceptions off; malformed text gives a discarded value instead.
  const engine::Json source = engine::Json::parse(jsonText, nullptr, false);
  if (source.is_discarded()) return Read::Fail("malformed JSON");
  if (const engine::Status members = CheckMembers(Ostrak::GameConfig::StaticType(), source, "the configuration");
      !members)
    return Read::Fail(members.error());
  // CheckMembers looks at one level only, so the nested record needs its own call. It must come
  // second: indexing a const JSON object requires the key to exist.
  if (const engine::Status members =
          CheckMembers(Ostrak::AdsFrequencyDef::StaticType(), source["adsFrequencyDef"], "adsFrequencyDef");
      !members)
    return Read::Fail(members.error());
  Ostrak::GameConfig config;
  if (const engine::Status read = engine::FromJson(source, config); !read) return Read::Fail(read.error());
  if (config.levelsData.empty()) return Read::Fail("levelsData lists no level");
  for (const std::string& level : config.levelsData)
    if (level.empty()) return Read::Fail("levelsData holds an empty level name");
  return Read::Ok(std::move(config));
}

}  // namespace configgen
