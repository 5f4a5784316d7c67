/*
 * Parses the text, compares its member names with the fields of CrossPromoResponse in both
 * directions, and then converts and checks the values. The first fault found is returned as the
 * failure's message.
 */
#include "tools/promogen/DefaultPromotionSource.h"

#include <set>

#include "engine/core/JsonRecord.h"
#include "sdk/CrossPromoData.h"

namespace promogen {

engine::Expected<Ostrak::CrossPromoResponse> ReadDefaultPromotion(std::string_view jsonText) {
  using Read = engine::Expected<Ostrak::CrossPromoResponse>;
  // With exceptions switched off by the last argument, malformed text yields a discarded value,
  // which the next test catches.
  const engine::Json source = engine::Json::parse(jsonText, nullptr, false);
  if (source.is_discarded() || !source.is_object()) return Read::Fail("expected one JSON object");
  // The names come from the type's own field list, so a field added there becomes required in the
  // source too.
  std::set<std::string> fields;
  for (const engine::FieldInfo& field : Ostrak::CrossPromoResponse::StaticType().OwnFields()) fields.insert(field.name);
  for (const std::string& field : fields)
    if (!source.contains(field)) return Read::Fail("the promotion lacks the member \"" + field + "\"");
  for (const auto& member : source.items())
    if (!fields.contains(member.key()))
      return Read::Fail("the promotion has the unknown member \"" + member.key() + "\"");
  Ostrak::CrossPromoResponse promotion;
  if (const engine::Status read = engine::FromJson(source, promotion); !read) return Read::Fail(read.error());
  if (promotion.name.empty() || promotion.bundleId.empty())
    return Read::Fail("the promotion needs a name and a bundleId");
  if (!Ostrak::CrossPromoData::FrameWidth(promotion.resolution))
    return Read::Fail("resolution \"" + promotion.resolution + "\" names no frame width");
  return Read::Ok(std::move(promotion));
}

}  // namespace promogen
