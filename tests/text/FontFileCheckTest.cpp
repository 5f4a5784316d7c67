// Fonts are walked against their length before stb_truetype reads them: copies of the shipped font
// damaged where stb_truetype would read past the end are refused with the reason, never read.
#include "engine/text/FontFileCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/text/Font.h"
#include "sdk/ResourceBundle.h"
#include "sdk/ResourceBundleFile.h"
#include "support/LogCapture.h"

namespace {

// A path that can't be opened gives an empty string, not an error, so a test that depends on the
// file has to check for that itself. Binary mode keeps the font's bytes untranslated.
std::string ReadFontFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The file is read on the first call and shared by reference afterwards, so damage must go into a
// copy, which FontBytes makes by taking its bytes by value.
const std::string& ShippedFont() {
  static const std::string bytes = ReadFontFile(std::string(OSTRAK_ASSETS_DIR) + "/Fonts/DejaVuSans.ttf");
  return bytes;
}

// Big-endian pokes into a copy of a font, addressed the way the font addresses itself.
class FontBytes {
 public:
  explicit FontBytes(std::string bytes) : bytes_(std::move(bytes)) {}

  // The casts matter where char is signed: a byte of 0xFF would otherwise widen to -1 and set the
  // high bits. The bytes 0x01 0x90 give 256 + 144 = 400. The offset isn't checked, so it must lie
  // inside the string.
  unsigned U16(std::size_t at) const {
    return static_cast<unsigned char>(bytes_[at]) << 8 | static_cast<unsigned char>(bytes_[at + 1]);
  }
  std::uint32_t U32(std::size_t at) const { return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2); }
  // Stores the low 16 bits, high byte first; anything above 0xFFFF in the value is dropped.
  void SetU16(std::size_t at, unsigned value) {
    bytes_[at] = static_cast<char>(value >> 8);
    bytes_[at + 1] = static_cast<char>(value);
  }
  void SetU32(std::size_t at, std::uint32_t value) {
    SetU16(at, value >> 16);
    SetU16(at + 2, value & 0xFFFFu);
  }
  // The directory record of a table (offset at +8, length at +12).
  std::size_t Record(const std::string& tag) const {
    // The table count sits at offset 4 and the 16-byte records start at 12, so the record with
    // index 2 starts at 12 + 32 = 44.
    for (unsigned i = 0; i < U16(4); ++i)
      if (bytes_.compare(12 + 16 * i, 4, tag) == 0) return 12 + 16 * i;
    // ADD_FAILURE marks the test failed but doesn't stop it; the caller carries on with offset 0.
    ADD_FAILURE() << "no table " << tag;
    return 0;
  }
  // Read from the directory on each call, so a case that changes a table's offset or tag also
  // changes what later lookups find.
  std::size_t Table(const std::string& tag) const { return U32(Record(tag) + 8); }
  // Treats locations as four-byte entries, which holds only for a font with long glyph locations.
  // An index equal to GlyphCount() is still valid: the location table has one extra entry that
  // marks the end of the last glyph.
  std::size_t Glyph(unsigned index) const { return Table("glyf") + U32(Table("loca") + 4 * index); }
  unsigned GlyphCount() const { return U16(Table("maxp") + 4); }

  const std::string& bytes() const { return bytes_; }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Starts from a fresh copy of the shipped font each time, so the damage of one case never carries
// over into the next.
std::string Damaged(const std::function<void(FontBytes&)>& damage) {
  FontBytes font(ShippedFont());
  damage(font);
  return font.bytes();
}

TEST(FontFileCheck, TheShippedFontsAreAccepted) {
  ASSERT_FALSE(ShippedFont().empty());
  const engine::Status shipped = engine::CheckFontFile(ShippedFont());
  EXPECT_TRUE(shipped) << shipped.error();
  // Covers a font collection as well as a single font. The path is a system one, so the test needs
  // that font installed; without it the check is handed an empty string.
  const engine::Status cjk = engine::CheckFontFile(ReadFontFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
  EXPECT_TRUE(cjk) << "the CJK bundle's font: " << cjk.error();
}

TEST(FontFileCheck, DamageWhereStbTruetypeWouldReadOutOfBoundsIsRefused) {
  // Glyph() works out offsets from four-byte locations, so the cases below would damage the wrong
  // bytes in a font with short ones. The assertion stops the test before that.
  ASSERT_EQ(FontBytes(ShippedFont()).U16(FontBytes(ShippedFont()).Table("head") + 50), 1u) << "long glyph locations";
  struct Case {
    const char* name;
    std::function<void(FontBytes&)> damage;
    const char* fault;
  };
  // Each fault is part of the message the check must give, so a refusal for some other reason
  // still fails the case; rewording a message means changing it here too. The cut at 400 bytes
  // leaves room for the header and up to 24 directory records, 12 + 16 * 24 = 396, so it is the
  // tables that go missing rather than the directory.
  const Case cases[] = {
      {"cut after the directory", [](FontBytes& f) { f.bytes().resize(400); }, "runs past the end of the file"},
      {"glyph table longer than the file", [](FontBytes& f) { f.SetU32(f.Record("glyf") + 12, 0x7FFFFFFF); },
       "table glyf runs past the end of the file"},
      {"glyph beyond the glyph table", [](FontBytes& f) { f.SetU32(f.Table("loca") + 4 * f.GlyphCount(), 0x00FFFFFF); },
       "a glyph lies outside the glyph table"},
      {"more glyphs than locations", [](FontBytes& f) { f.SetU16(f.Table("maxp") + 4, f.GlyphCount() + 50); },
       "lies outside its table"},
      {"a glyph claiming 30000 contours", [](FontBytes& f) { f.SetU16(f.Glyph(36), 30000); }, "lies outside its table"},
      {"a composite glyph made of itself",
       [](FontBytes& f) {
         for (unsigned g = 0; g < f.GlyphCount(); ++g) {
           // Equal neighbouring locations mean an empty glyph, whose offset already belongs to the
           // next one, so those are skipped. A contour count of 0xFFFF, -1 as a signed number,
           // marks a composite glyph.
           if (f.Glyph(g) != f.Glyph(g + 1) && f.U16(f.Glyph(g)) == 0xFFFF) {
             // The first component's glyph index follows the 10-byte glyph header and 2 bytes of
             // flags, hence + 12. Pointing it at g makes the glyph contain itself.
             f.SetU16(f.Glyph(g) + 12, g);
             return;
           }
         }
         ADD_FAILURE() << "no composite glyph";
       },
       "composite glyphs nest too deep or in a loop"},
      {"character map search hints pointing away",
       [](FontBytes& f) {
         // Only the segment map left as a Unicode map (others become Macintosh ones), its hints wrong.
         const std::size_t cmap = f.Table("cmap");
         for (unsigned i = 0; i < f.U16(cmap + 2); ++i) {
           const std::size_t record = cmap + 4 + 8 * i, map = cmap + f.U32(record + 4);
           if (f.U16(map) != 4) {
             f.SetU16(record, 1);
             continue;
           }
           // These are the search range and entry selector of a format 4 map, from which
           // stb_truetype starts its binary search over the segments.
           f.SetU16(map + 8, 0xFFFE);
           f.SetU16(map + 10, 15);
         }
       },
       "the character map's segments lies outside its table"},
      {"character map groups past their table",
       [](FontBytes& f) {
         const std::size_t cmap = f.Table("cmap");
         for (unsigned i = 0; i < f.U16(cmap + 2); ++i) {
           const std::size_t map = cmap + f.U32(cmap + 4 + 8 * i + 4);
           // A format 12 map keeps its group count at + 12, and a group takes 12 bytes: 0x10000000
           // of them would need 3,221,225,472 bytes, far more than the table has.
           if (f.U16(map) == 12) f.SetU32(map + 12, 0x10000000);
         }
       },
       "the character map lies outside its table"},
      {"no units per em", [](FontBytes& f) { f.SetU16(f.Table("head") + 18, 0); }, "units per em out of range"},
      {"no horizontal metrics", [](FontBytes& f) { f.SetU16(f.Table("hhea") + 34, 0); }, "no horizontal metrics"},
      {"positioning lookups past their table", [](FontBytes& f) { f.SetU16(f.Table("GPOS") + 8, 0xFFF0); },
       "the GPOS lookups lies outside its table"},
      {"kerning pairs past their table", [](FontBytes& f) { f.SetU16(f.Table("kern") + 10, 0xFFFF); },
       "the kerning pairs lies outside its table"},
      {"CFF outlines", [](FontBytes& f) { f.bytes().replace(f.Record("glyf"), 4, "CFF "); },
       "CFF outlines are not supported"},
  };
  for (const Case& c : cases) {
    const engine::Status checked = engine::CheckFontFile(Damaged(c.damage));
    // Stops at the first damaged font that is accepted, since there is no refusal message to
    // compare then.
    ASSERT_FALSE(checked) << c.name;
    EXPECT_NE(checked.error().find(c.fault), std::string::npos) << c.name << ": " << checked.error();
  }
}

TEST(FontFileCheck, EveryCutOfTheFontIsRefusedOrSafe) {
  // Cut anywhere, the file loses some table; the check must say so instead of reading on.
  for (std::size_t length = 0; length < ShippedFont().size(); length += 4099) {
    // The first cut is empty and the last is still shorter than the font. As 4099 is 4 * 1024 + 3,
    // successive cuts fall on different remainders of four, not just on aligned offsets.
    const std::string cut = ShippedFont().substr(0, length);
    EXPECT_FALSE(engine::CheckFontFile(cut)) << length;
    engine::Font font;
    // Loading has to refuse the same bytes, which shows that a damaged font can't get in through
    // Font either.
    EXPECT_FALSE(font.LoadFromMemory(cut)) << length;
  }
}

TEST(FontFileCheck, ABundleFontThatFailsTheCheckIsReportedByName) {
  testing_support::LogCapture log;
  // The entry goes through the bundle writer and reader in memory. The bundle itself must load,
  // and only the font inside it, cut to 20000 bytes, is refused.
  std::vector<ResourceBundleEntry> entries(1);
  entries[0].name = "cjkfont";
  entries[0].type = "Font";
  entries[0].data = ShippedFont().substr(0, 20000);
  auto loaded = ResourceBundle::LoadFromMemory(ResourceBundleFile::Write(entries));
  ASSERT_TRUE(loaded) << loaded.error();
  auto bundle = std::move(loaded).value();
  EXPECT_EQ(bundle->LoadAsset("cjkfont"), nullptr);
  // Both the asset's name and the reason must stand in the same log line; two separate lines with
  // one each don't count.
  bool named = false;
  for (const std::string& line : log.Lines())
    named |= line.find("cjkfont") != std::string::npos && line.find("not a usable font") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
