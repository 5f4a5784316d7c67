/*
 * Serves a picture's pixels to CPU code and to the graphics device while holding file pictures in
 * memory no longer than needed. Loading measures the file and sets pendingSource_; the first
 * access then goes through EnsurePixels, which takes a background decode or decodes on the spot.
 * Reads pass through KeepPixels, which pins the pixels, and writes through OwnPixels, which cuts
 * the tie to the file by emptying source_. Uploaded consults those marks to decide whether the
 * pixels may be dropped and decoded again later. Pixel writes do not move the version, so Apply
 * has to follow them.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteImport.h"

namespace engine {

OSTRAK_REGISTER(Texture2D, "Texture2D") { type.Base<Texture>(); }

namespace {

// Gives nullopt when the file cannot be opened; an empty file gives an empty string instead, which
// is left to the caller to judge.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The pixels of a picture file that measured width x height when it loaded.
Expected<std::vector<uint8_t>> DecodeFile(const std::filesystem::path& file, int width, int height) {
  using Decoded = Expected<std::vector<uint8_t>>;
  // This can run on a worker thread, so it works from its arguments alone and touches no texture.
  const auto bytes = ReadFile(file);
  if (!bytes) return Decoded::Fail("cannot read it any more");
  Expected<DecodedImage> image = ImageCodec::Decode(*bytes);
  if (!image) return Decoded::Fail(image.error());
  // Offset computes positions from the size measured at load, so a picture of another size would
  // be indexed wrongly.
  if (image->width != width || image->height != height) return Decoded::Fail("its size changed since it was loaded");
  return Decoded::Ok(std::move(image->rgba));
}

// Clamping comes first because 1.2 would scale to 306 and wrap in a byte. Rounding rather than
// truncating turns 0.5 (127.5) into 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Import settings beside a picture; unknown or malformed members are reported and ignored.
void ApplyImportSettings(Texture2D& texture, const std::filesystem::path& picture) {
  // The suffix is added to the full name, so "wall.png" looks for "wall.png.meta". Having no such
  // file is normal and leaves the defaults.
  std::filesystem::path metaFile = picture;
  metaFile += ".meta";
  auto text = ReadFile(metaFile);
  if (!text) return;
  // Text that does not parse becomes a null value, which the object check below reports like any
  // other wrong shape.
  const Json settings = ParseJson(*text).value_or(Json());
  if (!settings.is_object()) {
    LogSink::Write(LogSeverity::Error, metaFile.string() + ": expected a JSON object of import settings");
    return;
  }
  for (const auto& [key, value] : settings.items()) {
    // The value is tested together with the key, so a known key with a bad value, such as
    // "wrapMode": "Mirror", falls through to the warning at the end.
    if (key == "wrapMode" && value.is_string() && (value == "Repeat" || value == "Clamp")) {
      texture.SetWrapMode(value == "Repeat" ? TextureWrapMode::Repeat : TextureWrapMode::Clamp);
    } else if (key == "filterMode" && value.is_string() && (value == "Point" || value == "Bilinear")) {
      texture.SetFilterMode(value == "Point" ? FilterMode::Point : FilterMode::Bilinear);
    } else if (key == "mipmaps" && value.is_boolean()) {
      texture.SetMipmaps(value.get<bool>());
    } else if (IsSpriteImportSetting(key)) {
      // The picture's sprite reads these (SpriteImport).
    } else {
      LogSink::Write(LogSeverity::Warning, metaFile.string() + ": ignoring import setting \"" + key + "\"");
    }
  }
}

// Initialising this constant registers the loaders during static initialisation. The loader turns
// a failed result into an exception that carries the file name.
const bool registeredLoaders = [] {
  auto loader = [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
    auto texture = Texture2D::LoadFromFile(file);
    if (!texture) throw std::runtime_error(file.filename().string() + ": " + texture.error());
    return *texture;
  };
  Assets::RegisterLoader(".png", loader);
  Assets::RegisterLoader(".jpg", loader);
  Assets::RegisterLoader(".jpeg", loader);
  return true;
}();

}  // namespace

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
// Dividing by 255 undoes ToColor32 exactly for byte values: 128 becomes about 0.502 and rounds
// back to 128.
Color ToColor(const Color32& c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps) : mipmaps_(mipmaps) {
  Reinitialize(width, height, format);
}

Expected<std::shared_ptr<Texture2D>> Texture2D::LoadFromFile(const std::filesystem::path& file) {
  using Loaded = Expected<std::shared_ptr<Texture2D>>;
  auto bytes = ReadFile(file);
  if (!bytes) return Loaded::Fail("cannot read " + file.string());
  auto texture = std::make_shared<Texture2D>();
  // Measuring gives the size without keeping pixels, so width and height are right from the start
  // while data_ stays empty until EnsurePixels.
  const Expected<ImageSize> size = ImageCodec::Measure(*bytes);
  if (!size) return Loaded::Fail(size.error());
  texture->width_ = size->width;
  texture->height_ = size->height;
  texture->source_ = file;
  texture->pendingSource_ = true;
  // The file default is set before the import settings so that "mipmaps": false can override it.
  texture->SetMipmaps(true);
  ApplyImportSettings(*texture, file);
  return Loaded::Ok(std::move(texture));
}

// Meant to be polled: the first call starts the decode and later ones check on it. True means the
// result is ready to take; it stays in decoding_, with pendingSource_ still set, until
// EnsurePixels collects it. The task gets copies of the path and size, so it shares no state with
// the texture.
bool Texture2D::PrepareInBackground() const {
  if (!pendingSource_) return true;
  if (!decoding_.valid()) decoding_ = std::async(std::launch::async, DecodeFile, source_, width_, height_);
  return decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture2D::EnsurePixels() const {
  if (!pendingSource_) return;
  pendingSource_ = false;
  // Taking the result waits if the worker is still busy and leaves decoding_ invalid, so a later
  // drop of the pixels can start a new decode.
  auto decoded = decoding_.valid() ? decoding_.get() : DecodeFile(source_, width_, height_);
  if (decoded) {
    data_ = std::move(*decoded);
    return;
  }
  // The header was fine when the picture loaded: show it transparent rather than stop the game.
  LogSink::Write(LogSeverity::Error, source_.string() + ": " + decoded.error());
  data_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

// Waits for a running worker and discards its result, so pixels of the old size cannot turn up
// after the texture has taken a new one.
void Texture2D::DropDecoding() {
  if (decoding_.valid()) decoding_.wait();
  decoding_ = {};
}

void Texture2D::KeepPixels() const {
  EnsurePixels();
  keptOnCpu_ = true;
}

void Texture2D::OwnPixels() {
  // The decode reads source_, so it has to finish before the path is cleared.
  EnsurePixels();
  source_.clear();
}

const std::vector<uint8_t>& Texture2D::data() const {
  KeepPixels();
  return data_;
}

std::vector<uint8_t>& Texture2D::mutableData() {
  OwnPixels();
  return data_;
}

// Unlike data(), this does not set keptOnCpu_, so an upload by itself does not pin the pixels.
const std::vector<uint8_t>& Texture2D::pixelsForUpload() const {
  EnsurePixels();
  return data_;
}

void Texture2D::Uploaded() const {
  // Pixels stay when there is no file to restore them from, when code has read them, or when they
  // are already gone.
  if (source_.empty() || keptOnCpu_ || pendingSource_) return;
  pendingSource_ = true;
  data_ = {};
}

Status Texture2D::LoadImage(std::string_view bytes) {
  // The picture is decoded into a local first, and members change only once that has worked.
  Expected<DecodedImage> image = ImageCodec::Decode(bytes);
  if (!image) return Status::Fail(image.error());
  DropDecoding();
  format_ = TextureFormat::RGBA32;
  width_ = image->width;
  height_ = image->height;
  data_ = std::move(image->rgba);
  source_.clear();
  pendingSource_ = false;
  MarkChanged();
  return Status::Ok();
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
  DropDecoding();
  // The format is set before the allocation because bytesPerPixel reads it: 4 x 2 pixels take 32
  // bytes as RGBA32 and 8 as R8. Negative sizes become 0 and give an empty buffer.
  format_ = format;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  source_.clear();
  pendingSource_ = false;
  data_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(bytesPerPixel()), 0);
  MarkChanged();
}

void Texture2D::SetMipmaps(bool mipmaps) {
  // An unchanged setting must not move the version, since that would make the device copy the
  // pixels again and could mean decoding the file again.
  if (mipmaps_ == mipmaps) return;
  mipmaps_ = mipmaps;
  MarkChanged();
}

// With a width of 4 in RGBA32, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. There is no range
// check here; callers bring the coordinates inside first.
size_t Texture2D::Offset(int x, int y) const {
  return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
         static_cast<size_t>(bytesPerPixel());
}

bool Texture2D::Resolve(int& x, int& y) const {
  // An empty texture has no pixel to map to, and the modulo below would divide by zero.
  if (width_ <= 0 || height_ <= 0) return false;
  if (wrapMode_ == TextureWrapMode::Repeat) {
    // The remainder of a negative number is negative in C++, hence the second step: at width 4, -1
    // gives -1, then 3, while 5 gives 1. Clamping would give 0 and 3.
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
  } else {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
  }
  return true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  // An empty texture reads as transparent black.
  if (!Resolve(x, y)) return {};
  KeepPixels();
  const uint8_t* p = data_.data() + Offset(x, y);
  if (format_ == TextureFormat::R8) return {p[0], 0, 0, 255};
  return {p[0], p[1], p[2], p[3]};
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

void Texture2D::SetPixel32(int x, int y, Color32 color) {
  // Tested before OwnPixels, so a write that misses neither decodes the file nor detaches the
  // picture from it.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  OwnPixels();
  uint8_t* p = data_.data() + Offset(x, y);
  p[0] = color.r;
  if (format_ == TextureFormat::R8) return;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, ToColor32(color)); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at half steps, hence the 0.5: at width 4, u = 0.5 gives 1.5, an even mix of
  // pixels 1 and 2. At u = 0 it gives -0.5, so floor is needed to reach pixel -1, which GetPixel
  // then wraps or clamps.
  const float fx = u * static_cast<float>(width_) - 0.5f, fy = v * static_cast<float>(height_) - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  auto mix = [](const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  };
  const Color bottom = mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  const Color top = mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return mix(bottom, top, ty);
}

std::vector<Color32> Texture2D::GetPixels32() const {
  std::vector<Color32> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = GetPixel32(x, y);
  return pixels;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  // A list of the wrong length is refused whole, before any pixel is written.
  if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
    LogSink::Write(LogSeverity::Error, "SetPixels32: " + std::to_string(pixels.size()) + " pixels for a " +
                                           std::to_string(width_) + " x " + std::to_string(height_) + " texture");
    return false;
  }
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      SetPixel32(x, y, pixels[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
  return true;
}

void Texture2D::Fill(Color32 color) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel32(x, y, color);
}

// The cache is a weak pointer, so the sprite lives as long as someone holds it and is made anew
// afterwards. The caller passes the shared pointer that owns this texture, as a plain this cannot
// supply it.
std::shared_ptr<Sprite> Texture2D::wholeSprite(const std::shared_ptr<Texture2D>& self) const {
  if (auto sprite = wholeSprite_.lock()) return sprite;
  auto sprite = ImportedSprite(self);
  wholeSprite_ = sprite;
  return sprite;
}

}  // namespace engine
