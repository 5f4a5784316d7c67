/*
 * Decodes PNG and JPEG bytes into RGBA pixels, reads picture sizes and writes PNG files, turning
 * the rows over between the files' top-first order and the callers' bottom-first one. Decode
 * refuses input in stages: unusable length first, then JPEG Huffman tables, and only then does
 * stb_image see the bytes. Measure skips the table check and decodes no pixels, so a picture with
 * a size can still be refused by Decode.
 */
#include "engine/render/ImageCodec.h"

#include <cstring>
#include <limits>

#include "engine/render/JpegHuffmanCheck.h"

// Private copies of the stb implementations: other modules reach pictures through this class.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {
namespace {

// Swaps row y with row height - 1 - y through one scratch row. With height 5, rows 0 and 1 trade
// places with 4 and 3, and row 2 stays. The array must hold width * height * 4 bytes.
void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> scratch(row);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = rgba.data() + row * static_cast<size_t>(y);
    uint8_t* b = rgba.data() + row * static_cast<size_t>(height - 1 - y);
    std::memcpy(scratch.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, scratch.data(), row);
  }
}

// Appended piece by piece: GCC 12 warns wrongly about the chained operator+ form.
std::string NotAPicture() {
  // stb leaves the reason unset on some paths (a short zlib stream among them).
  const char* reason = stbi_failure_reason();
  return std::string("not a PNG or JPEG picture (") + (reason ? reason : "undecodable") + ")";
}

// stb takes the length as an int, so a longer buffer would be narrowed to a wrong length by the
// callers' casts.
bool HoldsPictureData(std::string_view bytes) {
  return !bytes.empty() && bytes.size() <= static_cast<size_t>(std::numeric_limits<int>::max());
}

}  // namespace

Expected<DecodedImage> ImageCodec::Decode(std::string_view bytes) {
  using Decoded = Expected<DecodedImage>;
  if (!HoldsPictureData(bytes)) return Decoded::Fail("no picture data");
  if (const Status tables = CheckJpegHuffmanTables(bytes); !tables)
    return Decoded::Fail("not a PNG or JPEG picture (" + tables.error() + ")");
  int width = 0, height = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds; channels only receives the
  // file's own count. That is why the copy below can count on 4 bytes a pixel.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) return Decoded::Fail(NotAPicture());
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(pixels);
  // Files store the top row first; the engine's pixel arrays start at the bottom.
  FlipRows(image.rgba, width, height);
  return Decoded::Ok(std::move(image));
}

Expected<ImageSize> ImageCodec::Measure(std::string_view bytes) {
  using Measured = Expected<ImageSize>;
  if (!HoldsPictureData(bytes)) return Measured::Fail("no picture data");
  ImageSize size;
  int channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                             &size.width, &size.height, &channels))
    return Measured::Fail(NotAPicture());
  return Measured::Ok(size);
}

Status ImageCodec::WritePng(const std::filesystem::path& file, int width, int height,
                            const std::vector<uint8_t>& rgba) {
  // Signs are tested first, since a negative size would turn huge as size_t. The casts keep the
  // product from overflowing int: 30000 x 30000 x 4 is 3,600,000,000.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return Status::Fail("picture size does not match its pixels");
  // The caller's pixels are const, so the flip works on a copy.
  std::vector<uint8_t> topFirst = rgba;
  FlipRows(topFirst, width, height);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, topFirst.data(), width * 4))
    return Status::Fail("cannot write " + file.string());
  return Status::Ok();
}

}  // namespace engine
