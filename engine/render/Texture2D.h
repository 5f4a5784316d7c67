#pragma once
// A picture kept on the CPU and copied to the graphics device when it changes. Pixels are read
// and written on the CPU at any time (GetPixel/SetPixel, then Apply to show the change).
//
// Memory: a picture loaded from a file is decoded when its pixels are first wanted (drawn, read or
// written), and once the device holds a copy the CPU pixels go again unless code has read or
// written them, in which case they stay (the next read would decode the file once more). Headless
// runs, which draw nothing, decode only what code reads. A loading level's pictures decode on
// worker threads ahead of their upload (PrepareInBackground).
//
// Pixel origin: (0, 0) is the lower-left pixel and row 0 is the bottom row of the picture, which
// is where texture coordinate (0, 0) samples in every shader. Pictures decoded from files are
// turned accordingly, so pixel (x, y) of a stencil lines up with what a material shows at
// UV (x / width, y / height).
//
// Files: ".png" and ".jpg" assets load as a Texture2D (bilinear, clamped, with mipmaps). An
// optional "<file>.meta" JSON beside the picture changes that: {"wrapMode": "Repeat" | "Clamp",
// "filterMode": "Point" | "Bilinear", "mipmaps": true | false}, plus the sprite settings of SpriteImport.h.
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Expected.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite;

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Color32&, const Color32&) = default;
};

Color32 ToColor32(const Color& c);
Color ToColor(const Color32& c);

enum class TextureFormat { RGBA32, R8 };

class Texture2D final : public Texture {
  OSTRAK_OBJECT(Texture2D)

 public:
  Texture2D() = default;
  // Transparent black pixels of the given size.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);

  static Expected<std::shared_ptr<Texture2D>> LoadFromFile(const std::filesystem::path& file);
  // Decodes PNG or JPEG bytes into this texture, which takes the picture's size and RGBA32
  // format. On failure the texture is unchanged and the reason is given.
  Status LoadImage(std::string_view bytes);
  // New size and format; every pixel transparent black.
  void Reinitialize(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }
  bool mipmaps() const { return mipmaps_; }
  void SetMipmaps(bool mipmaps);

  // Coordinates outside the picture are clamped or wrapped by the wrap mode. An R8 texture reads
  // as (r, 0, 0, 1), as shaders sample it.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  // Writes outside the picture are ignored.
  void SetPixel(int x, int y, const Color& color);
  void SetPixel32(int x, int y, Color32 color);
  // Bilinear sample at a texture coordinate.
  Color GetPixelBilinear(float u, float v) const;
  // All pixels, bottom row first, row by row.
  std::vector<Color32> GetPixels32() const;
  // Replaces all pixels; the list must hold width x height entries.
  bool SetPixels32(const std::vector<Color32>& pixels);
  void Fill(Color32 color);

  // The raw bytes, bottom row first (for bulk writers such as the glyph atlas; call Apply after).
  const std::vector<uint8_t>& data() const;
  std::vector<uint8_t>& mutableData();

  // For the graphics device: the pixels to copy, then word that the copy is made (which lets the
  // CPU pixels of an untouched file picture go).
  const std::vector<uint8_t>& pixelsForUpload() const;
  void Uploaded() const;
  // Whether the pixels are in memory now.
  bool pixelsInMemory() const { return !pendingSource_; }
  // Decodes the file's pixels on a worker thread when they are not in memory; false while that
  // runs. Whatever wants the pixels next takes the result instead of decoding on its own thread.
  bool PrepareInBackground() const override;

  // Makes the CPU changes visible: the device refreshes its copy before the next draw.
  void Apply() { MarkChanged(); }

  // The sprite showing the whole texture, made on first use with the sprite settings of the
  // picture's import file (SpriteImport.h): by default 100 pixels per unit, centred pivot.
  std::shared_ptr<Sprite> wholeSprite(const std::shared_ptr<Texture2D>& self) const;

 private:
  size_t Offset(int x, int y) const;
  bool Resolve(int& x, int& y) const;
  // Decodes the file's pixels when they are not in memory (or takes the background decode's).
  void EnsurePixels() const;
  // New pixels replace the file's: a background decode of it has nothing left to give.
  void DropDecoding();
  // Code reads the pixels on the CPU: they stay in memory from now on.
  void KeepPixels() const;
  // Code writes the pixels: the file no longer holds the picture.
  void OwnPixels();

  TextureFormat format_ = TextureFormat::RGBA32;
  bool mipmaps_ = false;
  mutable std::vector<uint8_t> data_;
  // The file the picture was loaded from while its pixels may be dropped; empty once the pixels
  // are the picture's only copy (written by code, or made in code).
  std::filesystem::path source_;
  mutable bool pendingSource_ = false;                            // the pixels are in source_ only
  mutable std::future<Expected<std::vector<uint8_t>>> decoding_;  // of source_, on a worker thread
  mutable bool keptOnCpu_ = false;
  mutable std::weak_ptr<Sprite> wholeSprite_;
};

}  // namespace engine
