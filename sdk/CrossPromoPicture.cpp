#include "sdk/CrossPromoPicture.h"

#include <cstdint>
#include <optional>

#include "engine/render/Texture2D.h"

namespace Ostrak {
namespace {

struct PictureSize {
  int width = 0;
  int height = 0;
};

unsigned Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

unsigned BigEndian16(std::string_view bytes, std::size_t at) { return Byte(bytes, at) << 8 | Byte(bytes, at + 1); }

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(BigEndian16(bytes, at)) << 16 | BigEndian16(bytes, at + 2);
}

// PNG: the signature, then the IHDR chunk with the width and height.
std::optional<PictureSize> PngSize(std::string_view bytes) {
  static constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.substr(0, SIGNATURE.size()) != SIGNATURE || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  const std::uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
  if (width > 0x7fffffffu || height > 0x7fffffffu) return PictureSize{-1, -1};
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// JPEG: the segments up to the first start-of-frame, which holds the height and width.
std::optional<PictureSize> JpegSize(std::string_view bytes) {
  if (bytes.size() < 4 || Byte(bytes, 0) != 0xFF || Byte(bytes, 1) != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (Byte(bytes, at) != 0xFF) return std::nullopt;
    const unsigned marker = Byte(bytes, at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // segments without a length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
    const unsigned length = BigEndian16(bytes, at + 2);
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
      return PictureSize{static_cast<int>(BigEndian16(bytes, at + 7)), static_cast<int>(BigEndian16(bytes, at + 5))};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

engine::Expected<std::shared_ptr<engine::Texture2D>> CrossPromoPicture::Decode(std::string_view bytes) {
  using Decoded = engine::Expected<std::shared_ptr<engine::Texture2D>>;
  if (bytes.empty()) return Decoded::Fail("the picture is empty");
  if (bytes.size() > MAX_PICTURE_BYTES)
    return Decoded::Fail("the picture has " + std::to_string(bytes.size()) + " bytes, more than " +
                         std::to_string(MAX_PICTURE_BYTES));
  // The size is read from the header before anything is decoded: a small file can still claim a
  // picture that would not fit in memory.
  auto size = PngSize(bytes);
  if (!size) size = JpegSize(bytes);
  if (!size) return Decoded::Fail("not a PNG or JPEG picture");
  if (size->width <= 0 || size->height <= 0 || size->width > MAX_PICTURE_EDGE || size->height > MAX_PICTURE_EDGE)
    return Decoded::Fail("the picture is " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                         " pixels, more than " + std::to_string(MAX_PICTURE_EDGE) + " on a side");
  auto texture = std::make_shared<engine::Texture2D>();
  if (const engine::Status decoded = texture->LoadImage(bytes); !decoded) return Decoded::Fail(decoded.error());
  return Decoded::Ok(std::move(texture));
}

}  // namespace Ostrak
