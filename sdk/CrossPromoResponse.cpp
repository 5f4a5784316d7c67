/*
 * Lists the fields of the request and answer records for reflection, pairing each text name with a
 * member. The text is the field's name to reflection, so renaming a C++ member alone does not
 * change it, and a new member needs its own line here.
 */
#include "sdk/CrossPromoResponse.h"

#include "engine/core/TypeRegistration.h"

namespace Ostrak {

OSTRAK_REGISTER(CrossPromoRequest, "Ostrak.CrossPromoRequest") {
  type.Field("ostrakUid", &CrossPromoRequest::ostrakUid);
  type.Field("platform", &CrossPromoRequest::platform);
  type.Field("bundleId", &CrossPromoRequest::bundleId);
}

OSTRAK_REGISTER(CrossPromoResponse, "Ostrak.CrossPromoResponse") {
  type.Field("imageLink", &CrossPromoResponse::imageLink);
  type.Field("clickedLink", &CrossPromoResponse::clickedLink);
  type.Field("name", &CrossPromoResponse::name);
  type.Field("impressionLink", &CrossPromoResponse::impressionLink);
  type.Field("campaignId", &CrossPromoResponse::campaignId);
  type.Field("bundleId", &CrossPromoResponse::bundleId);
  type.Field("appId", &CrossPromoResponse::appId);
  type.Field("resolution", &CrossPromoResponse::resolution);
}

}  // namespace Ostrak
