// Pictures arrive as PNG or JPEG from the assets folder and, through the promotion download, from
// the network: any bytes either decode to a picture of the size they claim or are refused with a
// reason, never crash, and never cost more memory than the promotion's size limits allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "sdk/CrossPromoPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto picture = Ostrak::CrossPromoPicture::Decode(bytes);
  if (!picture && picture.error().empty()) std::abort();
  if (picture && ((*picture)->width() > Ostrak::CrossPromoPicture::MAX_PICTURE_EDGE ||
                  (*picture)->height() > Ostrak::CrossPromoPicture::MAX_PICTURE_EDGE))
    std::abort();
  // The packaged pictures go straight to the decoder.
  if (size <= Ostrak::CrossPromoPicture::MAX_PICTURE_BYTES) {
    const auto image = engine::ImageCodec::Decode(bytes);
    if (image && image->rgba.size() != static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4)
      std::abort();
  }
  return 0;
}
