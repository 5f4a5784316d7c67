#pragma once
// stb_image builds each JPEG Huffman table from its 16 code counts without checking that they
// add up to at most 256 symbols, and writes past its tables when they do not. Every "define
// Huffman table" segment a JPEG may hold is checked here before the decoder sees the file.
#include <string_view>

#include "engine/core/Expected.h"

namespace engine {

// Fails with the reason a JPEG's Huffman tables are unsafe to decode (other pictures pass).
Status CheckJpegHuffmanTables(std::string_view bytes);

}  // namespace engine
