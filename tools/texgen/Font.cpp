/*
 * Turns a line of text into distance-field shapes by way of stb_truetype. A request first fixes
 * the scale from the height of the letter H, then walks the text to place a pen position per
 * character, and finally renders a distance bitmap for each glyph that has an outline. Those
 * bitmaps become pixel distances held by the returned shapes, which therefore do not depend on the
 * Font afterwards. Measuring a line uses the same scale and layout as drawing it, so the two
 * agree.
 */
#include "tools/texgen/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace TexGen {

namespace {

// The field reaches this far outside and inside every glyph, enough for rims and soft shadows.
constexpr int FIELD_REACH = 40;
constexpr unsigned char ON_EDGE = 128;
// Spreads the reach over the byte range on both sides of the edge: 40 pixels times 3.175 is 127,
// so 40 pixels inside stores 255 and 40 outside stores 1. A longer reach means coarser steps.
constexpr float STEPS_PER_PIXEL = 127.0f / FIELD_REACH;

struct GlyphField {
  int width = 0;
  int height = 0;
  std::vector<float> distance;  // pixels, negative inside

  float At(int x, int y) const {
    return distance[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }

  // Blends the four nearest pixels. Values sit at pixel centres, hence the half-pixel shift: x =
  // 10.5 reads column 10 exactly and x = 11 lies halfway between columns 10 and 11. Points outside
  // are clamped to the border.
  float Sample(float x, float y) const {
    const float fx = std::clamp(x - 0.5f, 0.0f, static_cast<float>(width - 1));
    const float fy = std::clamp(y - 0.5f, 0.0f, static_cast<float>(height - 1));
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const float top = At(x0, y0) + (At(x1, y0) - At(x0, y0)) * tx;
    const float bottom = At(x0, y1) + (At(x1, y1) - At(x0, y1)) * tx;
    return top + (bottom - top) * ty;
  }
};

}  // namespace

// The parsed info keeps pointing into the bytes, so both live together and the bytes must not
// change after parsing.
struct Font::Data {
  std::vector<std::uint8_t> bytes;
  stbtt_fontinfo info{};
};

Font::Font(std::vector<std::uint8_t> ttf) : data_(std::make_unique<Data>()) {
  data_->bytes = std::move(ttf);
  const int offset = stbtt_GetFontOffsetForIndex(data_->bytes.data(), 0);
  if (offset < 0 || stbtt_InitFont(&data_->info, data_->bytes.data(), offset) == 0) {
    throw std::runtime_error("the font file is not a TrueType font");
  }
}

Font::~Font() = default;

const Font& Font::Bold() {
  // Loaded on the first call and kept until the program ends. If loading throws, the next call
  // tries again.
  static const Font font = [] {
    std::ifstream in(OSTRAK_TEXGEN_FONT, std::ios::binary);
    if (!in) {
      throw std::runtime_error(std::string("cannot read the font ") + OSTRAK_TEXGEN_FONT);
    }
    return Font(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
  }();
  return font;
}

float Font::ScaleFor(float capHeight) const {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const int glyph = stbtt_FindGlyphIndex(&data_->info, 'H');
  // Glyph 0 means the font has no such character. The box is in font units with y upwards, so an H
  // 1400 units tall wanted at 35 pixels gives a scale of 0.025.
  if (glyph == 0 || stbtt_GetGlyphBox(&data_->info, glyph, &x0, &y0, &x1, &y1) == 0 || y1 <= y0) {
    throw std::runtime_error("the font has no capital H to measure");
  }
  return capHeight / static_cast<float>(y1 - y0);
}

// Reads one byte per character, so multi-byte text would be looked up piecemeal. Empty text yields
// just the end marker at 0.
std::vector<Font::PlacedGlyph> Font::Layout(std::string_view text, float scale, float tracking) const {
  std::vector<PlacedGlyph> placed;
  float penX = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int glyph = stbtt_FindGlyphIndex(&data_->info, static_cast<unsigned char>(text[i]));
    if (glyph == 0) {
      throw std::runtime_error(std::string("the font lacks the character '") + text[i] + "'");
    }
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&data_->info, glyph, &advance, &bearing);
    placed.push_back({glyph, penX});
    penX += static_cast<float>(advance) * scale;
    if (i + 1 < text.size()) {
      const int next = stbtt_FindGlyphIndex(&data_->info, static_cast<unsigned char>(text[i + 1]));
      // Kerning and tracking apply between characters, not after the last one, so centred text is
      // not pushed aside by trailing space.
      penX += static_cast<float>(stbtt_GetGlyphKernAdvance(&data_->info, glyph, next)) * scale + tracking;
    }
  }
  placed.push_back({0, penX});  // where the line ends
  return placed;
}

float Font::LineWidth(std::string_view text, float capHeight, float tracking) const {
  return Layout(text, ScaleFor(capHeight), tracking).back().penX;
}

std::vector<Shape> Font::Glyphs(std::string_view text, Vec2 origin, float capHeight, float tracking) const {
  const float scale = ScaleFor(capHeight);
  std::vector<PlacedGlyph> placed = Layout(text, scale, tracking);
  placed.pop_back();
  std::vector<Shape> shapes;
  for (const PlacedGlyph& glyph : placed) {
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetGlyphSDF(&data_->info, scale, glyph.index, FIELD_REACH, ON_EDGE, STEPS_PER_PIXEL, &w,
                                           &h, &xoff, &yoff);
    if (sdf == nullptr) {
      continue;  // blanks have no outline
    }
    auto field = std::make_shared<GlyphField>();
    field->width = w;
    field->height = h;
    field->distance.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::size_t k = 0; k < field->distance.size(); ++k) {
      // The library stores larger values inside the glyph, so subtracting from the edge value
      // flips the sign: 255 becomes -40 and 128 becomes 0.
      field->distance[k] = (static_cast<float>(ON_EDGE) - static_cast<float>(sdf[k])) / STEPS_PER_PIXEL;
    }
    stbtt_FreeSDF(sdf, nullptr);
    // The offsets lead from the pen position on the baseline to the bitmap's top left corner, with
    // y downwards.
    const Vec2 corner{origin.x + glyph.penX + static_cast<float>(xoff), origin.y + static_cast<float>(yoff)};
    const Bounds box{corner.x, corner.y, corner.x + static_cast<float>(w), corner.y + static_cast<float>(h)};
    shapes.emplace_back(
        [field, corner, box](Vec2 p) {
          // Beyond the rendered field, the distance to its box plus its reach is a safe stand-in.
          const Vec2 away{std::max({box.minX - p.x, 0.0f, p.x - box.maxX}),
                          std::max({box.minY - p.y, 0.0f, p.y - box.maxY})};
          return field->Sample(p.x - corner.x, p.y - corner.y) + Length(away);
        },
        box);
  }
  return shapes;
}

}  // namespace TexGen
