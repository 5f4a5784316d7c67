#pragma once
// Byte-level pieces shared by the reader and the writer: record kinds, little-endian scalars,
// length-prefixed UTF-8 strings. Internal to the serializer.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfValue.h"

namespace engine::nrbf::wire {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// Array shape of a general array record; only the plain single dimension is used by our saves.
inline constexpr uint8_t kSingleArray = 0;
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
// The formatter writes -1 as header id when the graph carries no remoting headers.
inline constexpr int32_t kNoHeaders = -1;

// Malformed input; the reader turns it into an error result.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::optional<PrimitiveType> PrimitiveFromCode(uint8_t code);
// Bytes one value occupies on the wire; a char takes 1 to 3.
size_t MinimumPrimitiveSize(PrimitiveType type);

// UTF-8 as the .NET decoder reads it: invalid sequences become U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

class ByteWriter {
 public:
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Record(RecordType type) { Byte(static_cast<uint8_t>(type)); }
  void Int32(int32_t value);
  // 7-bit variable length of the UTF-8 byte count, then the bytes.
  void String(std::string_view text);
  // The raw little-endian form of a primitive value (a char as UTF-8).
  void Primitive(const Value& value);
  // UTF-16 text as UTF-8; a lone surrogate becomes U+FFFD as with the .NET encoder.
  void Utf16(std::u16string_view text);
  void LittleEndian(uint64_t value, int byteCount);

  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// Bounded cursor over untrusted bytes; every read checks what is left and throws FormatError.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t offset() const { return offset_; }
  size_t remaining() const { return bytes_.size() - offset_; }

  uint8_t Byte();
  int32_t Int32();
  // A length-prefixed string of at most maxBytes UTF-8 bytes.
  std::string String(size_t maxBytes);
  Value Primitive(PrimitiveType type);
  // count UTF-16 units encoded as UTF-8, as a char array stores them.
  std::u16string Chars(size_t count);

  [[noreturn]] void Fail(const std::string& what) const;

 private:
  std::span<const uint8_t> Take(size_t count);
  uint64_t LittleEndian(int byteCount);
  uint32_t CodePoint();

  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

}  // namespace engine::nrbf::wire
