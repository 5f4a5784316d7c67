/*
 * Reads JSON text into a promotion record in stages: syntax, member names in both directions,
 * values, and last the contents the packaged promotion needs. The first failure fills error and
 * returns nothing.
 */
#include "tools/promogen/DefaultPromotionSource.h"

#include <set>

#include "engine/core/JsonRecord.h"
#include "sdk/CrossPromoData.h"

namespace promogen {

std::optional<Ostrak::CrossPromoResponse> ReadDefaultPromotion(std::string_view jsonText, std::string& error) {
  const engine::Json source = engine::Json::parse(jsonText, nullptr, false);
  if (source.is_discarded() || !source.is_object()) {
    error = "expected one JSON object";
    return std::nullopt;
  }
  std::set<std::string> fields;
  for (const engine::FieldInfo& field : Ostrak::CrossPromoResponse::StaticType().OwnFields()) fields.insert(field.name);
  // Runs before the search for unknown members, so a misspelt member is reported as missing under
  // its right name.
  for (const std::string& field : fields) {
    if (!source.contains(field)) {
      error = "the promotion lacks the member \"" + field + "\"";
      return std::nullopt;
    }
  }
  for (const auto& member : source.items()) {
    if (!fields.contains(member.key())) {
      error = "the promotion has the unknown member \"" + member.key() + "\"";
      return std::nullopt;
    }
  }
  Ostrak::CrossPromoResponse promotion;
  if (auto readError = engine::FromJson(source, promotion)) {
    error = *readError;
    return std::nullopt;
  }
  // An empty string passes the member and value stages, so it has to be refused here.
  if (promotion.name.empty() || promotion.bundleId.empty()) {
    error = "the promotion needs a name and a bundleId";
    return std::nullopt;
  }
  // The program's main function dereferences the width of this same resolution without testing it,
  // and relies on this check. Whether the width is in range is decided there.
  if (!Ostrak::CrossPromoData::FrameWidth(promotion.resolution)) {
    error = "resolution \"" + promotion.resolution + "\" names no frame width";
    return std::nullopt;
  }
  return promotion;
}

}  // namespace promogen
