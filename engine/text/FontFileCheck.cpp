/*
 * Walks a font file the way stb_truetype will and refuses it when a read would leave the table it
 * belongs to. The table directory comes first, then head and maxp for the sizes later steps count
 * with, then the glyphs, the character map and the optional kerning tables. Failures travel as
 * FontFault exceptions from the bounded reads up to CheckFontFile, which turns them into a Status.
 * Font::LoadFromMemory needs that answer before it hands over the bytes, because the library does
 * no range checks of its own.
 */
#include "engine/text/FontFileCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

struct FontFault {
  std::string reason;
};

// A part of the file, by absolute offsets.
struct Span {
  // Half open: end is one past the last byte, so an empty glyph has begin equal to end.
  std::uint64_t begin = 0;
  std::uint64_t end = 0;
};

// Big-endian reads that refuse anything outside the part of the file they are meant for.
class CheckedBytes {
 public:
  explicit CheckedBytes(std::string_view bytes) : bytes_(bytes) {}

  Span whole() const { return {0, bytes_.size()}; }

  void Need(std::uint64_t at, std::uint64_t count, const Span& within, const char* what) const {
    // Compares with what is left and never adds at and count, which could wrap. In a span 10..20,
    // two bytes at 18 pass and three do not; zero bytes at 20 pass.
    if (at < within.begin || at > within.end || count > within.end - at)
      throw FontFault{std::string(what) + " lies outside its table"};
  }
  unsigned U8(std::uint64_t at, const Span& within, const char* what) const {
    Need(at, 1, within, what);
    return static_cast<unsigned char>(bytes_[static_cast<std::size_t>(at)]);
  }
  unsigned U16(std::uint64_t at, const Span& within, const char* what) const {
    Need(at, 2, within, what);
    return Byte(at) << 8 | Byte(at + 1);
  }
  int S16(std::uint64_t at, const Span& within, const char* what) const {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16(at, within, what)));
  }
  std::uint32_t U32(std::uint64_t at, const Span& within, const char* what) const {
    Need(at, 4, within, what);
    return static_cast<std::uint32_t>(Byte(at)) << 24 | Byte(at + 1) << 16 | Byte(at + 2) << 8 | Byte(at + 3);
  }
  std::string_view Tag(std::uint64_t at) const {
    Need(at, 4, whole(), "a table tag");
    return bytes_.substr(static_cast<std::size_t>(at), 4);
  }

 private:
  unsigned Byte(std::uint64_t at) const { return static_cast<unsigned char>(bytes_[static_cast<std::size_t>(at)]); }
  std::string_view bytes_;
};

// The start of the first font: the file itself, or the first font of a collection.
std::uint64_t FirstFontStart(const CheckedBytes& in) {
  const std::string_view tag = in.Tag(0);
  if (tag == "ttcf") {
    const std::uint32_t version = in.U32(4, in.whole(), "the collection header");
    if (version != 0x00010000u && version != 0x00020000u) throw FontFault{"unknown font collection version"};
    if (in.U32(8, in.whole(), "the collection header") == 0) throw FontFault{"the font collection is empty"};
    return in.U32(12, in.whole(), "the collection's font list");
  }
  // The lengths are given because these tags hold zero bytes, where a plain literal would be cut
  // short.
  if (tag != std::string_view("\0\1\0\0", 4) && tag != "true" && tag != "OTTO" && tag != "typ1" &&
      tag != std::string_view("1\0\0\0", 4))
    throw FontFault{"not a TrueType or OpenType font"};
  return 0;
}

class FontChecker {
 public:
  explicit FontChecker(std::string_view bytes) : in_(bytes) {}

  void Check() {
    ReadDirectory(FirstFontStart(in_));
    if (!glyf_ && Find("CFF ")) throw FontFault{"CFF outlines are not supported"};
    for (const char* required : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"})
      if (!Find(required)) throw FontFault{std::string("the font has no ") + required + " table"};
    // The order matters: CheckGlyphs needs the em size and location format from CheckHead and the
    // glyph count from CheckMetrics. They dereference Find without a test, relying on the loop
    // above.
    CheckHead();
    CheckMetrics();
    CheckGlyphs();
    CheckCharacterMap();
    if (const Span* kern = Find("kern")) CheckKerning(*kern);
    if (const Span* gpos = Find("GPOS")) CheckPositioning(*gpos);
  }

 private:
  struct Table {
    std::string tag;
    Span span;
  };

  // As stb_truetype finds tables: the first record of a tag wins.
  void ReadDirectory(std::uint64_t start) {
    const unsigned count = in_.U16(start + 4, in_.whole(), "the table directory");
    for (unsigned i = 0; i < count; ++i) {
      // A twelve-byte header, then records of sixteen bytes: tag, checksum (not read), offset and
      // length. Offsets count from the file's start, also for a font inside a collection.
      const std::uint64_t record = start + 12 + 16ull * i;
      const std::string tag(in_.Tag(record));
      const std::uint32_t offset = in_.U32(record + 8, in_.whole(), "the table directory");
      const std::uint32_t length = in_.U32(record + 12, in_.whole(), "the table directory");
      if (Find(tag)) continue;
      // Summed in 64 bits: 0xFFFFFFF0 plus 0x20 would wrap to 0x10 in 32 and pass.
      if (static_cast<std::uint64_t>(offset) + length > in_.whole().end)
        throw FontFault{"table " + tag + " runs past the end of the file"};
      tables_.push_back({tag, {offset, static_cast<std::uint64_t>(offset) + length}});
    }
    // Taken after the loop, since push_back may move the tables and leave an earlier pointer
    // dangling.
    glyf_ = Find("glyf");
  }

  const Span* Find(std::string_view tag) const {
    for (const Table& table : tables_)
      if (table.tag == tag) return &table.span;
    return nullptr;
  }

  void CheckHead() {
    const Span& head = *Find("head");
    unitsPerEm_ = in_.U16(head.begin + 18, head, "head");
    if (unitsPerEm_ < 16 || unitsPerEm_ > 16384) throw FontFault{"units per em out of range"};
    locaFormat_ = in_.U16(head.begin + 50, head, "head");
    if (locaFormat_ > 1) throw FontFault{"unknown glyph location format"};
  }

  void CheckMetrics() {
    const Span& hhea = *Find("hhea");
    const unsigned longMetrics = in_.U16(hhea.begin + 34, hhea, "hhea");
    if (longMetrics == 0) throw FontFault{"the font has no horizontal metrics"};
    numGlyphs_ = in_.U16(Find("maxp")->begin + 4, *Find("maxp"), "maxp");
    const Span& hmtx = *Find("hmtx");
    // Glyphs past the long entries store a two-byte bearing and share the last long entry's
    // advance. With 100 glyphs and 40 long entries the table needs 160 + 120 = 280 bytes.
    const std::uint64_t shortMetrics = numGlyphs_ > longMetrics ? numGlyphs_ - longMetrics : 0;
    in_.Need(hmtx.begin, 4ull * longMetrics + 2 * shortMetrics, hmtx, "the horizontal metrics");
  }

  void CheckGlyphs() {
    const Span& loca = *Find("loca");
    const Span& glyf = *glyf_;
    glyphs_.resize(numGlyphs_);
    // One entry more than there are glyphs, because a glyph ends where the next begins. The short
    // format stores half offsets: entries 0, 50, 50 make glyph 0 bytes 0..100 and glyph 1 empty.
    for (unsigned i = 0; i <= numGlyphs_; ++i) {
      const std::uint64_t at = loca.begin + (locaFormat_ == 0 ? 2ull : 4ull) * i;
      const std::uint64_t offset =
          locaFormat_ == 0 ? 2ull * in_.U16(at, loca, "the glyph locations") : in_.U32(at, loca, "the glyph locations");
      if (offset > glyf.end - glyf.begin) throw FontFault{"a glyph lies outside the glyph table"};
      if (i < numGlyphs_) glyphs_[i].begin = glyf.begin + offset;
      if (i > 0) {
        glyphs_[i - 1].end = glyf.begin + offset;
        if (glyphs_[i - 1].end < glyphs_[i - 1].begin) throw FontFault{"glyph locations go backwards"};
      }
    }
    components_.resize(numGlyphs_);
    for (unsigned i = 0; i < numGlyphs_; ++i)
      if (glyphs_[i].end > glyphs_[i].begin) CheckGlyph(i);
    depths_.assign(numGlyphs_, 0);
    for (unsigned i = 0; i < numGlyphs_; ++i) CompositeDepth(i, 1);
  }

  void CheckGlyph(unsigned index) {
    const Span& glyph = glyphs_[index];
    const int contours = in_.S16(glyph.begin, glyph, "a glyph header");
    const int xMin = in_.S16(glyph.begin + 2, glyph, "a glyph header");
    const int yMin = in_.S16(glyph.begin + 4, glyph, "a glyph header");
    const int xMax = in_.S16(glyph.begin + 6, glyph, "a glyph header");
    const int yMax = in_.S16(glyph.begin + 8, glyph, "a glyph header");
    // The box sizes the glyph's bitmap: a crafted one would ask for gigabytes.
    const int largest = 16 * static_cast<int>(unitsPerEm_);
    // Sixteen ems at the 48-pixel baking size come to 768 pixels a side before the field's spread
    // is added. At 1000 units per em the limit is 16000 units.
    if (xMin > xMax || yMin > yMax || xMax - xMin > largest || yMax - yMin > largest)
      throw FontFault{"glyph " + std::to_string(index) + " has an impossible box"};
    if (contours > 0)
      CheckSimpleGlyph(glyph, static_cast<unsigned>(contours));
    else if (contours < 0)
      CheckCompositeGlyph(index);
  }

  void CheckSimpleGlyph(const Span& glyph, unsigned contours) {
    // After the ten-byte header come the contours' last point numbers, the instruction length, the
    // instructions, the flags, then the coordinates. contours must be at least 1: the point count
    // is the last end plus one, so ends 3 and 7 mean 8 points.
    const std::uint64_t ends = glyph.begin + 10;
    const unsigned instructions = in_.U16(ends + 2ull * contours, glyph, "a glyph's instructions");
    const unsigned points = 1 + in_.U16(ends + 2ull * contours - 2, glyph, "a glyph's contours");
    std::uint64_t at = ends + 2ull * contours + 2 + instructions;
    std::vector<unsigned> flags(points);
    unsigned flag = 0, repeat = 0;
    for (unsigned i = 0; i < points; ++i) {
      if (repeat == 0) {
        flag = in_.U8(at++, glyph, "a glyph's flags");
        if (flag & 8) repeat = in_.U8(at++, glyph, "a glyph's flags");
      } else {
        --repeat;
      }
      flags[i] = flag;
    }
    std::uint64_t coordinates = 0;
    for (const unsigned f : flags) {
      // Bit 2 means a one-byte x, bit 16 without it an x that takes no bytes, neither a two-byte
      // x; bits 4 and 32 do the same for y. Flag 34 adds 1 + 0 bytes, flag 0 adds 2 + 2.
      coordinates += (f & 2) ? 1 : (f & 16) ? 0 : 2;
      coordinates += (f & 4) ? 1 : (f & 32) ? 0 : 2;
    }
    in_.Need(at, coordinates, glyph, "a glyph's points");
    CheckContourStarts(glyph, ends, flags);
  }

  // A contour that starts off the curve makes stb_truetype look at the point after it, which the
  // last point does not have: its outline walk is followed to find the contours' starts.
  void CheckContourStarts(const Span& glyph, std::uint64_t ends, const std::vector<unsigned>& flags) {
    const std::size_t points = flags.size();
    std::size_t nextStart = 0, contour = 0;
    for (std::size_t i = 0; i < points; ++i) {
      if (i != nextStart) continue;
      if (!(flags[i] & 1)) {
        if (i + 1 >= points) throw FontFault{"a glyph's last contour starts off the curve with no point after it"};
        // An on-curve second point serves as the start and is used up, so the walk steps over it.
        if (flags[i + 1] & 1) ++i;
      }
      nextStart = 1 + in_.U16(ends + 2ull * contour++, glyph, "a glyph's contours");
    }
  }

  void CheckCompositeGlyph(unsigned index) {
    const Span& glyph = glyphs_[index];
    std::uint64_t at = glyph.begin + 10;
    for (bool more = true; more;) {
      const unsigned flags = in_.U16(at, glyph, "a glyph component");
      const unsigned component = in_.U16(at + 2, glyph, "a glyph component");
      at += 4;
      // stb_truetype places components by offsets only; matched points stop it in debug builds.
      if (!(flags & 2)) throw FontFault{"glyph " + std::to_string(index) + " places a component by points"};
      // Two 16-bit offsets or two bytes, then a scale of 2, 4 or 8 bytes if flagged. Flags 43 (1 +
      // 2 + 8 + 32) take 4 + 4 + 2 = 10 bytes with the header and announce another component.
      at += (flags & 1) ? 4 : 2;
      at += (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
      // The arguments were skipped unread, so the glyph is measured again up to their end. Each
      // round moves on at least six bytes, so a run of components cannot outlast the glyph.
      in_.Need(glyph.begin, at - glyph.begin, glyph, "a glyph component");
      if (component < numGlyphs_) components_[index].push_back(component);
      more = flags & 32;
    }
  }

  // Levels of composite nesting below glyph; a loop nests without end and is refused.
  int CompositeDepth(unsigned glyph, int level) {
    if (level > MAX_COMPOSITE_GLYPH_DEPTH) throw FontFault{"composite glyphs nest too deep or in a loop"};
    // Each result is kept, so glyphs shared by many composites are not walked again. In a loop the
    // entries are still 0, and the recursion runs on to the level limit.
    if (depths_[glyph] > 0) return depths_[glyph];
    int depth = 1;
    for (const unsigned component : components_[glyph])
      depth = std::max(depth, 1 + CompositeDepth(component, level + 1));
    // Needed for remembered depths, which skip the level test further down: a component of depth 3
    // under a glyph at level 2 reaches level 2 + 4 - 1 = 5.
    if (level + depth - 1 > MAX_COMPOSITE_GLYPH_DEPTH) throw FontFault{"composite glyphs nest too deep or in a loop"};
    depths_[glyph] = depth;
    return depth;
  }

  // The subtable stb_truetype picks: the last Unicode one.
  void CheckCharacterMap() {
    const Span& cmap = *Find("cmap");
    const unsigned count = in_.U16(cmap.begin + 2, cmap, "cmap");
    std::uint64_t chosen = 0;
    for (unsigned i = 0; i < count; ++i) {
      const std::uint64_t record = cmap.begin + 4 + 8ull * i;
      const unsigned platform = in_.U16(record, cmap, "cmap");
      const unsigned encoding = in_.U16(record + 2, cmap, "cmap");
      if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
        chosen = cmap.begin + in_.U32(record + 4, cmap, "cmap");
    }
    if (chosen == 0) throw FontFault{"the font has no Unicode character map"};
    const unsigned format = in_.U16(chosen, cmap, "the character map");
    switch (format) {
      case 0: {
        const unsigned size = in_.U16(chosen + 2, cmap, "the character map");
        if (size > 6) in_.Need(chosen, size, cmap, "the character map");
        break;
      }
      case 4:
        CheckSegmentMap(chosen, cmap);
        break;
      case 6:
        in_.Need(chosen, 10 + 2ull * in_.U16(chosen + 8, cmap, "the character map"), cmap, "the character map");
        break;
      case 12:
      case 13:
        // Groups of twelve bytes follow a sixteen-byte header; the 32-bit count is multiplied in
        // 64 bits so that it cannot wrap.
        in_.Need(chosen, 16 + 12ull * in_.U32(chosen + 12, cmap, "the character map"), cmap, "the character map");
        break;
      default:
        throw FontFault{"character map format " + std::to_string(format) + " is not supported"};
    }
  }

  // The segment search trusts the table's own search hints, so it is followed for every code
  // point it can be asked about: code points that compare alike take the same path, so the walk
  // splits ranges of them instead of trying each.
  void CheckSegmentMap(std::uint64_t map, const Span& cmap) {
    SegmentSearch search{map, map + 14, in_.U16(map + 6, cmap, kSegments) >> 1, cmap};
    const unsigned range = in_.U16(map + 8, cmap, kSegments) >> 1;
    const unsigned selector = in_.U16(map + 10, cmap, kSegments);
    const unsigned shift = in_.U16(map + 12, cmap, kSegments) >> 1;
    const unsigned shiftedEnd = in_.U16(search.endCount + 2ull * shift, cmap, kSegments);
    // The search first compares with the end code at shift: smaller code points start at the first
    // segment, the rest at the shifted one. Both start one entry early, which the + 2 at the end
    // makes good. With shiftedEnd 0 there are none below, and shiftedEnd - 1 would wrap.
    if (shiftedEnd > 0) Descend(search, 0, shiftedEnd - 1, search.endCount - 2, range, selector);
    Descend(search, shiftedEnd, 0xFFFF, search.endCount + 2ull * shift - 2, range, selector);
  }

  static constexpr const char* kSegments = "the character map's segments";

  struct SegmentSearch {
    std::uint64_t map;
    std::uint64_t endCount;
    unsigned segments;
    const Span& cmap;
  };

  // Code points first..last, all at position in the search with left steps of step to go.
  void Descend(const SegmentSearch& s, unsigned first, unsigned last, std::uint64_t position, unsigned step,
               unsigned left) {
    if (left == 0) {
      CheckSegment(s, first, last, position + 2);
      return;
    }
    step >>= 1;
    const unsigned end = in_.U16(position + 2ull * step, s.cmap, kSegments);
    // Steps of nothing leave the search where it is, however many the table asks for.
    if (step == 0) {
      CheckSegment(s, first, last, position + 2);
      return;
    }
    // Code points up to end stay, larger ones move right: 0..0x1FFF against end 0x0FFF splits into
    // 0..0x0FFF and 0x1000..0x1FFF. step halves on each call from at most 32767, so it reaches 0
    // by the fifteenth level.
    if (first <= end) Descend(s, first, std::min(last, end), position, step, left - 1);
    if (last > end) Descend(s, std::max(first, end + 1), last, position + 2ull * step, step, left - 1);
  }

  void CheckSegment(const SegmentSearch& s, unsigned first, unsigned last, std::uint64_t position) {
    const auto item = static_cast<std::uint16_t>((position - s.endCount) >> 1);
    // Behind the end codes lie two spare bytes, then start codes, deltas and range offsets, one
    // 16-bit entry per segment each. With 10 segments they begin at 36, 56 and 76 from the map.
    const unsigned start = in_.U16(s.map + 14 + 2ull * s.segments + 2 + 2ull * item, s.cmap, kSegments);
    const unsigned end = in_.U16(s.endCount + 2ull * item, s.cmap, kSegments);
    first = std::max(first, start);
    last = std::min(last, end);
    if (first > last) return;
    // The range offset counts from its own place: stored at 76 with value 20, code points
    // start..start + 2 read their glyph ids at 96, 98 and 100.
    const std::uint64_t rangeOffsetAt = s.map + 14 + 6ull * s.segments + 2 + 2ull * item;
    const unsigned rangeOffset = in_.U16(rangeOffsetAt, s.cmap, kSegments);
    if (rangeOffset == 0) {
      (void)in_.U16(s.map + 14 + 4ull * s.segments + 2 + 2ull * item, s.cmap, kSegments);
      return;
    }
    // The glyph ids of first..last lie side by side: the two ends bound every read.
    (void)in_.U16(rangeOffsetAt + rangeOffset + 2ull * (first - start), s.cmap, kSegments);
    (void)in_.U16(rangeOffsetAt + rangeOffset + 2ull * (last - start), s.cmap, kSegments);
  }

  void CheckKerning(const Span& kern) {
    if (in_.U16(kern.begin + 2, kern, "kern") < 1 || in_.U16(kern.begin + 8, kern, "kern") != 1) return;
    in_.Need(kern.begin, 18 + 6ull * in_.U16(kern.begin + 10, kern, "kern"), kern, "the kerning pairs");
  }

  // The pair adjustments stb_truetype reads for kerning; other lookups it skips unread.
  void CheckPositioning(const Span& gpos) {
    if (in_.U16(gpos.begin, gpos, "GPOS") != 1 || in_.U16(gpos.begin + 2, gpos, "GPOS") != 0) return;
    const std::uint64_t lookups = gpos.begin + in_.U16(gpos.begin + 8, gpos, "GPOS");
    const unsigned lookupCount = in_.U16(lookups, gpos, "the GPOS lookups");
    for (unsigned i = 0; i < lookupCount; ++i) {
      const std::uint64_t lookup = lookups + in_.U16(lookups + 2 + 2ull * i, gpos, "the GPOS lookups");
      const unsigned type = in_.U16(lookup, gpos, "a GPOS lookup");
      const unsigned subtables = in_.U16(lookup + 4, gpos, "a GPOS lookup");
      if (type != 2) continue;
      for (unsigned s = 0; s < subtables; ++s)
        CheckPairAdjustment(lookup + in_.U16(lookup + 6 + 2ull * s, gpos, "a GPOS lookup"), gpos);
    }
  }

  void CheckPairAdjustment(std::uint64_t table, const Span& gpos) {
    const char* what = "a GPOS pair adjustment";
    const unsigned format = in_.U16(table, gpos, what);
    const std::optional<unsigned> largestIndex = LargestCoverageIndex(table + in_.U16(table + 2, gpos, what), gpos);
    if (!largestIndex || (format != 1 && format != 2)) return;
    // Value formats 4 and 0 mean one 16-bit advance for the left glyph and nothing for the right,
    // so a pair takes four bytes and a class cell two. Other formats are not read for kerning.
    if (in_.U16(table + 4, gpos, what) != 4 || in_.U16(table + 6, gpos, what) != 0) return;
    if (format == 1) {
      for (unsigned index = 0; index <= *largestIndex; ++index) {
        const std::uint64_t pairs = table + in_.U16(table + 10 + 2ull * index, gpos, what);
        in_.Need(pairs, 2 + 4ull * in_.U16(pairs, gpos, what), gpos, what);
      }
      return;
    }
    CheckClassDefinition(table + in_.U16(table + 8, gpos, what), gpos);
    CheckClassDefinition(table + in_.U16(table + 10, gpos, what), gpos);
    // One cell for each pair of classes: 3 by 5 classes take 30 bytes.
    const std::uint64_t classes = 2ull * in_.U16(table + 12, gpos, what) * in_.U16(table + 14, gpos, what);
    in_.Need(table + 16, classes, gpos, what);
  }

  // The largest index a glyph can get from a coverage table; none when it covers nothing.
  std::optional<unsigned> LargestCoverageIndex(std::uint64_t coverage, const Span& gpos) {
    const char* what = "a GPOS coverage table";
    const unsigned format = in_.U16(coverage, gpos, what);
    const unsigned count = in_.U16(coverage + 2, gpos, what);
    if (count == 0 || (format != 1 && format != 2)) return std::nullopt;
    if (format == 1) {
      in_.Need(coverage + 4, 2ull * count, gpos, what);
      return count - 1;
    }
    std::optional<unsigned> largest;
    for (unsigned i = 0; i < count; ++i) {
      const std::uint64_t record = coverage + 4 + 6ull * i;
      const unsigned first = in_.U16(record, gpos, what), last = in_.U16(record + 2, gpos, what);
      if (last < first) continue;
      // A range gives its first glyph the stored index and counts up: glyphs 10..14 with index 3
      // reach 7.
      const unsigned index = in_.U16(record + 4, gpos, what) + (last - first);
      largest = std::max(largest.value_or(0), index);
    }
    return largest;
  }

  void CheckClassDefinition(std::uint64_t table, const Span& gpos) {
    const char* what = "a GPOS class definition";
    const unsigned format = in_.U16(table, gpos, what);
    // Format 1 lists a class for each of a run of consecutive glyphs, two bytes apiece; format 2
    // lists six-byte glyph ranges.
    if (format == 1) in_.Need(table + 6, 2ull * in_.U16(table + 4, gpos, what), gpos, what);
    if (format == 2) in_.Need(table + 4, 6ull * in_.U16(table + 2, gpos, what), gpos, what);
  }

  CheckedBytes in_;
  std::vector<Table> tables_;
  const Span* glyf_ = nullptr;
  unsigned unitsPerEm_ = 0;
  unsigned locaFormat_ = 0;
  unsigned numGlyphs_ = 0;
  std::vector<Span> glyphs_;
  std::vector<std::vector<unsigned>> components_;
  // 0 until worked out, 1 for a glyph without components.
  std::vector<int> depths_;
};

}  // namespace

Status CheckFontFile(std::string_view bytes) {
  try {
    // Only FontFault becomes a Status; running out of memory still reaches the caller as an
    // exception. The reason owns its text, so bytes need last no longer than the call.
    FontChecker(bytes).Check();
  } catch (const FontFault& fault) {
    return Status::Fail(fault.reason);
  }
  return Status::Ok();
}

}  // namespace engine
