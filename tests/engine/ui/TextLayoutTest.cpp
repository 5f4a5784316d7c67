// Text layout and fonts: line breaks, wrapping (words, long words, CJK), alignment, shrink to fit,
// glyphs found through fallback fonts (circles included), and distance-field glyph baking.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/TextContent.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr const char* kBaseFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
// The fallback font above has no hangul; Korean needs its own (package fonts-nanum).
constexpr const char* kKoreanFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

std::shared_ptr<Font> Load(const char* file) {
  auto font = Font::LoadFromFile(file);
  EXPECT_TRUE(font) << font.error();
  return font ? *font : nullptr;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // Lays text out at size 40 in an area 400 high with its lower left corner at the origin. The
  // settings hold a plain pointer to the base font, which the fixture keeps alive.
  TextLayoutResult Layout(const std::string& text, float width, TextAlignment alignment = TextAlignment::UpperLeft,
                          bool wrap = true) {
    TextLayoutSettings settings;
    settings.font = base.get();
    settings.fontSize = 40;
    settings.alignment = alignment;
    settings.wordWrap = wrap;
    settings.area = {0, 0, width, 400};
    return LayoutText(DecodeUtf8(text), settings);
  }
  // The area is so wide that nothing wraps, so the first line's width is the natural width of the
  // text, provided it has no newline.
  float Width(const std::string& text) { return Layout(text, 1e6f).lines.front().width; }
  // Turns a line's glyphs back into text through their indices into the decoded string. Characters
  // that got no glyph drop out, so the line "one two" reads back as "onetwo".
  std::string LineText(const std::string& text, const TextLayoutResult& layout, size_t line) {
    const std::u32string codepoints = DecodeUtf8(text);
    const TextLine& l = layout.lines[line];
    std::u32string out;
    for (int g = l.firstGlyph; g < l.firstGlyph + l.glyphCount; ++g)
      out += codepoints[static_cast<size_t>(layout.glyphs[static_cast<size_t>(g)].sourceIndex)];
    return EncodeUtf8(out);
  }

  std::shared_ptr<Font> base = Load(kBaseFont);
};

TEST_F(TextLayoutTest, NewlinesBreakAndCarriageReturnsStayWithoutTakingRoom) {
  const std::string text = "ab\rc\nd";
  const TextLayoutResult layout = Layout(text, 1000);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(LineText(text, layout, 0), "abc");
  EXPECT_NEAR(layout.lines[0].width, Width("abc"), 1e-3f);
  EXPECT_EQ(layout.glyphs[2].sourceIndex, 3);  // c comes after the \r
  // y grows upwards, so a later line has the lower baseline.
  EXPECT_LT(layout.lines[1].baseline, layout.lines[0].baseline);
  EXPECT_EQ(layout.missingCharacters, 0);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndSplitsWordsWiderThanTheLine) {
  const std::string text = "one two three";
  // The 2 spare units keep rounding from pushing "two" down, yet are too little for "three".
  const TextLayoutResult layout = Layout(text, Width("one two") + 2);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(LineText(text, layout, 0), "onetwo");
  EXPECT_EQ(LineText(text, layout, 1), "three");
  EXPECT_NEAR(layout.lines[0].width, Width("one two"), 1e-3f);  // the space before the break takes no room

  const std::string word = "abcdefghij";
  const TextLayoutResult split = Layout(word, Width("abcd") + 1);
  // Ten letters at about four to a line need at least three lines; the exact number depends on the
  // widths of the later letters.
  ASSERT_GE(split.lines.size(), 3u);
  EXPECT_EQ(LineText(word, split, 0), "abcd");
  for (const TextLine& line : split.lines) EXPECT_LE(line.width, Width("abcd") + 1);
}

TEST_F(TextLayoutTest, WithoutWrappingLinesRunOn) {
  const TextLayoutResult layout = Layout("one two three", 10, TextAlignment::UpperLeft, false);
  EXPECT_EQ(layout.lines.size(), 1u);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheArea) {
  const float lineWidth = Width("hello");
  const TextLayoutResult centred = Layout("hello", 600, TextAlignment::MiddleCenter);
  EXPECT_NEAR(centred.glyphs.front().origin.x, (600 - lineWidth) / 2, 1e-3f);
  const FontLineMetrics m = base->LineMetrics(40);
  // The descent is negative, so ascent - descent is the line's height. With an ascent of 38 and a
  // descent of -10, say, the 48-high line is centred on 200: its top is at 224 and its baseline at
  // 186. LowerRight puts the line's bottom at 0, hence a baseline of 10.
  EXPECT_NEAR(centred.lines[0].baseline, 200 + (m.ascent - m.descent) / 2 - m.ascent, 1e-3f);
  const TextLayoutResult right = Layout("hello", 600, TextAlignment::LowerRight);
  EXPECT_NEAR(right.glyphs.front().origin.x, 600 - lineWidth, 1e-3f);
  EXPECT_NEAR(right.lines[0].baseline, -m.descent, 1e-3f);
}

TEST_F(TextLayoutTest, CjkBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
  auto cjk = Load(kCjkFont);
  base->SetFallbackFonts({cjk});
  const std::string text = "日本語の文章。";
  // Measured after the fallback is set, because both the glyph and its width come from the CJK
  // font.
  const float perCharacter = Width("日");
  // Room for three characters: the full stop would begin the third line, so "章" goes with it.
  const TextLayoutResult layout = Layout(text, perCharacter * 3.5f);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(LineText(text, layout, 0), "日本語");
  EXPECT_EQ(LineText(text, layout, 1), "の文");
  EXPECT_EQ(LineText(text, layout, 2), "章。");
  EXPECT_EQ(layout.missingCharacters, 0);
  EXPECT_EQ(layout.glyphs.front().font, cjk.get());
}

TEST_F(TextLayoutTest, FallbackLookupWorksBothWaysThroughACircle) {
  auto cjk = Load(kCjkFont);
  // If the base font had this character, the lookup below would not need the fallback and would
  // prove nothing.
  ASSERT_FALSE(base->HasCharacter(U'語'));
  base->SetFallbackFonts({cjk});
  cjk->SetFallbackFonts({base});
  EXPECT_EQ(base->FindGlyph(U'語').font, cjk.get());
  // A character the base font has and the CJK font lacks comes back from the base font.
  char32_t onlyInBase = 0;
  // Takes the first candidate that suits the loaded font files, so the test does not rest on one
  // particular character.
  for (char32_t c : std::u32string(U"₴ꙮ☃⚓ЖѢ€ǅ")) {
    if (base->HasCharacter(c) && !cjk->HasCharacter(c)) {
      onlyInBase = c;
      break;
    }
  }
  ASSERT_NE(onlyInBase, 0u);
  EXPECT_EQ(cjk->FindGlyph(onlyInBase).font, base.get());
  // Nobody has it: the asked font's missing-glyph box, counted as missing.
  const GlyphLookup none = cjk->FindGlyph(0x10FFFD);
  // No font in the circle has this code point, so the search has to end by itself instead of going
  // round from one font to the other.
  EXPECT_EQ(none.font, cjk.get());
  EXPECT_EQ(none.glyph, 0);
  EXPECT_EQ(Layout("a\U0010FFFDb", 500).missingCharacters, 1);
  // The circle does not keep the two fonts alive.
  const std::weak_ptr<Font> watchBase = base, watchCjk = cjk;
  // Fonts that owned each other through shared pointers would survive these resets; the weak
  // pointers expire only once both are destroyed.
  base.reset();
  cjk.reset();
  EXPECT_TRUE(watchBase.expired());
  EXPECT_TRUE(watchCjk.expired());
}

TEST_F(TextLayoutTest, ShrinkToFitFindsTheLargestSizeThatFits) {
  struct Box : TextContent {
    using TextContent::TextContent;
  } box;
  box.SetFont(base);
  box.SetText("A rather long sentence that will not fit at this size");
  box.SetFontSize(80);
  box.SetAutoSize(true, 10);
  const Rect area{0, 0, 400, 120};
  const TextLayoutResult& layout = box.Layout(area);
  EXPECT_LT(box.appliedFontSize(), 80);
  EXPECT_GE(box.appliedFontSize(), 10);
  EXPECT_LE(layout.size.y, 120.5f);
  // One unit larger, with fitting switched off, has to overflow the 120-high area. That shows the
  // size found was the largest to within one unit, not just one that fits.
  box.SetFontSize(box.appliedFontSize() + 1);
  box.SetAutoSize(false);
  EXPECT_GT(box.Layout(area).size.y, 120.f);
}

TEST_F(TextLayoutTest, GlyphsAreBakedAsDistanceFieldsOnlyWhenDrawing) {
  const int glyph = base->GlyphIndex(U'A');
  ASSERT_NE(glyph, 0);
  // Glyph leaves the page at -1 here; after the explicit BakeGlyph the same call reports page 0,
  // so the order of these checks matters.
  EXPECT_EQ(base->Glyph(glyph).page, -1);  // no device draws in tests
  const AtlasGlyph& baked = base->BakeGlyph(glyph);
  ASSERT_EQ(baked.page, 0);
  // The bitmap has a margin of kFieldSpread on each side, so whatever exceeds two margins is the
  // letter itself.
  EXPECT_GT(baked.size.x, Font::kFieldSpread * 2);
  EXPECT_GT(baked.size.y, base->LineMetrics(Font::kBakeSize).ascent * 0.5f);
  // Inside the letter the field is above the outline value, at the bitmap's edge below it.
  const Texture2D& page = *base->atlasPages()[0];
  // uv is a fraction of the page, so multiplying by the page size gives the bitmap's first pixel;
  // size is already in pixels.
  const int x0 = static_cast<int>(baked.uv.x * page.width()), y0 = static_cast<int>(baked.uv.y * page.height());
  uint8_t highest = 0;
  for (int y = y0; y < y0 + static_cast<int>(baked.size.y); ++y)
    for (int x = x0; x < x0 + static_cast<int>(baked.size.x); ++x) highest = std::max(highest, page.GetPixel32(x, y).r);
  EXPECT_GT(highest, 128);
  EXPECT_LT(page.GetPixel32(x0, y0).r, 128);
  EXPECT_EQ(base->Glyph(glyph).page, 0);
}

TEST_F(TextLayoutTest, TheGamesLanguagesNeedNoOtherFont) {
  base->SetFallbackFonts({Load(kCjkFont)});
  const char* samples[] = {"Level 12: Pull the pin!",
                           "Nächstes Level – Größe",
                           "¡Siguiente nivel, señor!",
                           "Próximo nível, ação",
                           "Màn tiếp theo, Tiếng Việt",
                           "次のレベルへ進む",
                           "下一关，继续",
                           "Уровень пройден"};
  for (const char* sample : samples) EXPECT_EQ(Layout(sample, 2000).missingCharacters, 0) << sample;
}

TEST_F(TextLayoutTest, KoreanComesFromItsOwnFallback) {
  // A machine without the Korean font skips the test instead of failing it.
  if (!std::filesystem::exists(kKoreanFont)) GTEST_SKIP() << "no Korean font; install fonts-nanum";
  auto korean = Load(kKoreanFont);
  base->SetFallbackFonts({Load(kCjkFont)});
  // Seven hangul syllables are missing; the two spaces do not count.
  EXPECT_EQ(Layout("다음 레벨로 이동", 2000).missingCharacters, 7);
  // The Korean font falls back to the base font for what it lacks, as the language setup does.
  korean->SetFallbackFonts({base});
  TextLayoutSettings settings;
  // The Layout helper starts from the base font. Here the Korean font has to be asked first, so
  // the settings are filled in by hand.
  settings.font = korean.get();
  settings.fontSize = 40;
  settings.area = {0, 0, 2000, 400};
  EXPECT_EQ(LayoutText(DecodeUtf8("다음 레벨 12 – Größe ✓"), settings).missingCharacters, 0);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  // A hex escape takes in every hex digit after it, so the next letter must not be one: z ends the
  // escape where b would extend it.
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9z"), U"aéz");
  EXPECT_EQ(DecodeUtf8("a\xFFz"), U"a\uFFFDz");
  // A three-byte sequence cut off after two bytes gives one replacement character, not one per
  // byte.
  EXPECT_EQ(DecodeUtf8("\xE6\x97"), U"\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xC0\xAFz"), U"\uFFFDz");  // an over-long form is one bad character
  EXPECT_EQ(EncodeUtf8(U"日本 ok"), "日本 ok");
}

}  // namespace
}  // namespace engine
