#include "engine/render/JpegHuffmanCheck.h"

#include <cstddef>

namespace engine {
namespace {

constexpr unsigned char MARKER = 0xFF;
constexpr unsigned char DEFINE_HUFFMAN_TABLE = 0xC4;
constexpr int MAX_SYMBOLS = 256;

// As the decoder reads: past the end every byte reads as zero.
unsigned ByteAt(std::string_view bytes, std::size_t at) {
  return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u;
}

// The tables of one segment starting at its length field, read the way the decoder reads them.
bool TablesFit(std::string_view bytes, std::size_t at) {
  long left = static_cast<long>(ByteAt(bytes, at) << 8 | ByteAt(bytes, at + 1)) - 2;
  at += 2;
  while (left > 0 && at < bytes.size()) {
    const unsigned kind = ByteAt(bytes, at++);
    if ((kind >> 4) > 1 || (kind & 15) > 3) return true;  // refused by the decoder itself
    int symbols = 0;
    for (int length = 0; length < 16; ++length) symbols += static_cast<int>(ByteAt(bytes, at++));
    if (symbols > MAX_SYMBOLS) return false;
    at += static_cast<std::size_t>(symbols);
    left -= 17 + symbols;
  }
  return true;
}

}  // namespace

Status CheckJpegHuffmanTables(std::string_view bytes) {
  if (ByteAt(bytes, 0) != MARKER || ByteAt(bytes, 1) != 0xD8) return Status::Ok();
  // Every place the pair can stand is looked at: entropy-coded data never holds it, so this finds
  // each segment wherever scans put it, without following the decoder's own walk.
  for (std::size_t at = 2; at + 1 < bytes.size(); ++at) {
    if (ByteAt(bytes, at) == MARKER && ByteAt(bytes, at + 1) == DEFINE_HUFFMAN_TABLE && !TablesFit(bytes, at + 2))
      return Status::Fail("a Huffman table with more than 256 symbols");
  }
  return Status::Ok();
}

}  // namespace engine
