/*
 * Builds the store link from the running application's own package identifier and hands it to the
 * platform's URL opener.
 */
#include "ui/StorePage.h"

#include "platform/DeviceFacts.h"
#include "platform/ads/UrlOpener.h"
#include "sdk/CrossPromoStoreLink.h"

std::string StorePage::Link() {
  return Ostrak::CrossPromoStoreLink::For(Platform::DeviceFacts::PackageIdentifier(), "");
}

bool StorePage::Open() { return Platform::UrlOpener::OpenURL(Link()); }
