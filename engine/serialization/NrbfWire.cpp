/*
 * Converts between model values and their bytes, in both directions. The writing half appends to a
 * growing buffer and sends scalars through one little-endian routine. The reading half moves a
 * single offset through a borrowed span, and Take is the one place that advances it after checking
 * the remaining length. Text passes through a shared UTF-8 decoder and encoder: strings with bad
 * bytes are repaired, while a bad char stops the read with a FormatError.
 */
#include "engine/serialization/NrbfWire.h"

#include <bit>
#include <limits>

namespace engine::nrbf::wire {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Continuation bytes have the top bits 10, so they run from 0x80 to 0xBF.
bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// One strictly valid UTF-8 sequence at the start of bytes: its code point and length, or nothing.
std::optional<std::pair<char32_t, size_t>> DecodeUtf8(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  const uint8_t lead = bytes[0];
  if (lead < 0x80) return std::pair<char32_t, size_t>{lead, 1};
  size_t length = 0;
  char32_t codePoint = 0;
  uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  // Leads 0xC0 and 0xC1 are left out because they could only spell code points below 0x80, which
  // must take one byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    // E0 80 80 would spell zero in three bytes; the smallest proper value under this lead is E0 A0
    // 80, which is 0x800.
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return std::nullopt;
  }
  // The size test must come first, as it guards bytes[1] and the loop below; length is at least 2
  // here.
  if (bytes.size() < length || bytes[1] < low || bytes[1] > high) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if (!IsContinuation(bytes[i])) return std::nullopt;
    // Each byte adds six bits. For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
  }
  return std::pair<char32_t, size_t>{codePoint, length};
}

// Does not check its argument: callers replace lone surrogates before they get here, and pass
// nothing above U+10FFFF.
void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Visitor that writes the alternative held by a Value. The width comes from the held type, so the
// value must already match the declared kind. A null, string or node reaches the last overload and
// throws, which the writer avoids by checking the value first.
struct EmitPrimitive {
  ByteWriter& out;
  void operator()(bool v) const { out.Byte(v ? 1 : 0); }
  void operator()(int8_t v) const { out.Byte(static_cast<uint8_t>(v)); }
  void operator()(uint8_t v) const { out.Byte(v); }
  void operator()(int16_t v) const { out.LittleEndian(static_cast<uint16_t>(v), 2); }
  void operator()(uint16_t v) const { out.LittleEndian(v, 2); }
  void operator()(int32_t v) const { out.LittleEndian(static_cast<uint32_t>(v), 4); }
  void operator()(uint32_t v) const { out.LittleEndian(v, 4); }
  void operator()(int64_t v) const { out.LittleEndian(static_cast<uint64_t>(v), 8); }
  void operator()(uint64_t v) const { out.LittleEndian(v, 8); }
  void operator()(float v) const { out.LittleEndian(std::bit_cast<uint32_t>(v), 4); }
  void operator()(double v) const { out.LittleEndian(std::bit_cast<uint64_t>(v), 8); }
  // A single unit has no partner, so a surrogate passed here comes out as U+FFFD.
  void operator()(char16_t v) const { out.Utf16(std::u16string_view(&v, 1)); }
  void operator()(const auto&) const { throw std::logic_error("not a primitive value"); }
};

}  // namespace

std::optional<PrimitiveType> PrimitiveFromCode(uint8_t code) {
  // The cast is well defined for any byte because the enum has a fixed underlying type; codes that
  // match no enumerator, such as 4 or 5, drop out of the switch and give nullopt.
  switch (static_cast<PrimitiveType>(code)) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::Char:
    case PrimitiveType::Double:
    case PrimitiveType::Int16:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64:
    case PrimitiveType::SByte:
    case PrimitiveType::Single:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64:
      return static_cast<PrimitiveType>(code);
  }
  return std::nullopt;
}

// A char counts as 1, its shortest form, so multiplying by an element count gives a lower bound on
// the bytes needed for char arrays too.
size_t MinimumPrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Char:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
      return 8;
  }
  return 1;
}

std::string SanitizeUtf8(std::string_view bytes) {
  const std::span<const uint8_t> input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::string out;
  // The input size is only a first guess: a replaced byte grows to three bytes, so the result can
  // be up to three times as long.
  out.reserve(bytes.size());
  size_t at = 0;
  while (at < input.size()) {
    if (const auto decoded = DecodeUtf8(input.subspan(at))) {
      out.append(bytes.substr(at, decoded->second));
      at += decoded->second;
    } else {
      // Only the first bad byte is skipped, so decoding can resume right behind it: C3 41 gives
      // U+FFFD followed by A.
      AppendUtf8(out, kReplacement);
      ++at;
    }
  }
  return out;
}

void ByteWriter::LittleEndian(uint64_t value, int byteCount) {
  // The low byte goes first, so 0x0102 in two bytes becomes 02 01. Bits above byteCount bytes are
  // dropped.
  for (int i = 0; i < byteCount; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::Int32(int32_t value) { LittleEndian(static_cast<uint32_t>(value), 4); }

void ByteWriter::String(std::string_view text) {
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("string too long for the binary format");
  uint32_t length = static_cast<uint32_t>(text.size());
  // The low seven bits go first, and the high bit of a byte says that more follow: 300 becomes AC
  // 02. The loop runs at least once, so an empty string still gets its 0 length byte.
  do {
    uint8_t part = length & 0x7F;
    length >>= 7;
    if (length) part |= 0x80;
    Byte(part);
  } while (length);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// Writes no length; whoever calls it has to record the number of UTF-16 units, which differs from
// the number of bytes.
void ByteWriter::Utf16(std::u16string_view text) {
  std::string encoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // For the pair D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600, written as F0 9F 98 80.
      AppendUtf8(encoded, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(encoded, kReplacement);
    } else {
      AppendUtf8(encoded, unit);
    }
  }
  bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
}

void ByteWriter::Primitive(const Value& value) { std::visit(EmitPrimitive{*this}, value.storage()); }

void ByteReader::Fail(const std::string& what) const {
  throw FormatError(what + " (at byte " + std::to_string(offset_) + ")");
}

std::span<const uint8_t> ByteReader::Take(size_t count) {
  // Comparing with what remains, instead of adding count to the offset, cannot overflow for a huge
  // count. The returned span is a view into the input, not a copy.
  if (count > remaining()) Fail("input ends inside a record");
  const auto taken = bytes_.subspan(offset_, count);
  offset_ += count;
  return taken;
}

uint64_t ByteReader::LittleEndian(int byteCount) {
  const auto bytes = Take(static_cast<size_t>(byteCount));
  uint64_t value = 0;
  for (int i = 0; i < byteCount; ++i) value |= uint64_t{bytes[static_cast<size_t>(i)]} << (8 * i);
  return value;
}

uint8_t ByteReader::Byte() { return Take(1)[0]; }

int32_t ByteReader::Int32() { return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(4))); }

std::string ByteReader::String(size_t maxBytes) {
  // Five groups of seven bits at most; the fifth may only carry the top bits of a 31-bit length.
  uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    const uint8_t part = Byte();
    // The mask covers the continuation bit as well, so the fifth byte either ends the loop or
    // fails, and shift never goes past 28.
    if (shift == 28 && (part & 0xF8)) Fail("string length prefix out of range");
    length |= uint32_t{part & 0x7Fu} << shift;
    if (!(part & 0x80)) break;
  }
  // Both checks run before the text is copied, so a false length costs no memory. The limit
  // applies to the raw bytes, before repair can lengthen them.
  if (length > maxBytes) Fail("string of " + std::to_string(length) + " bytes exceeds the limit");
  if (length > remaining()) Fail("string of " + std::to_string(length) + " bytes runs past the input");
  const auto bytes = Take(length);
  return SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

uint32_t ByteReader::CodePoint() {
  const auto decoded = DecodeUtf8(bytes_.subspan(offset_));
  // Reaching the end of the input also lands here. The offset has not moved yet, so the error
  // names the start of the sequence.
  if (!decoded) Fail("invalid UTF-8 in a char");
  Take(decoded->second);
  return decoded->first;
}

Value ByteReader::Primitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      // Any non-zero byte reads as true.
      return Byte() != 0;
    case PrimitiveType::Byte:
      return Byte();
    case PrimitiveType::SByte:
      return static_cast<int8_t>(Byte());
    case PrimitiveType::Int16:
      return static_cast<int16_t>(static_cast<uint16_t>(LittleEndian(2)));
    case PrimitiveType::UInt16:
      return static_cast<uint16_t>(LittleEndian(2));
    case PrimitiveType::Int32:
      return Int32();
    case PrimitiveType::UInt32:
      return static_cast<uint32_t>(LittleEndian(4));
    case PrimitiveType::Int64:
      return static_cast<int64_t>(LittleEndian(8));
    case PrimitiveType::UInt64:
      return LittleEndian(8);
    case PrimitiveType::Single:
      return std::bit_cast<float>(static_cast<uint32_t>(LittleEndian(4)));
    case PrimitiveType::Double:
      return std::bit_cast<double>(LittleEndian(8));
    case PrimitiveType::Char: {
      const uint32_t codePoint = CodePoint();
      // A char holds one UTF-16 unit, and a larger code point would need two.
      if (codePoint > 0xFFFF) Fail("char outside the basic multilingual plane");
      return static_cast<char16_t>(codePoint);
    }
  }
  Fail("unknown primitive type");
}

// The result grows only as code points are decoded, so a large count allocates nothing by itself.
// A four-byte sequence counts as two units.
std::u16string ByteReader::Chars(size_t count) {
  std::u16string units;
  while (units.size() < count) {
    const uint32_t codePoint = CodePoint();
    if (codePoint <= 0xFFFF) {
      units.push_back(static_cast<char16_t>(codePoint));
      continue;
    }
    if (count - units.size() < 2) Fail("char array ends inside a surrogate pair");
    // Reverses the pairing done when writing: 0x1F600 less 0x10000 is 0xF600, which splits into
    // 0x3D and 0x200 and gives D83D DE00.
    units.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
    units.push_back(static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
  }
  return units;
}

}  // namespace engine::nrbf::wire
