/*
 * Converts a set of level hashes to and from the save file's bytes. Read parses the header and
 * records in order and merges them into the caller's set, while Write has Encode build the
 * complete file in memory before replacing the old one.
 */
#include "core/LevelSaveFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/AtomicFile.h"

namespace {

template <class T>
T ReadLittleEndian(std::istream& in, const char* what) {
  unsigned char bytes[sizeof(T)];
  if (!in.read(reinterpret_cast<char*>(bytes), sizeof(T)))
    throw std::runtime_error(std::string("the level save file ends inside ") + what);
  T value = 0;
  // The outer cast narrows the result again, since a 16-bit operand is promoted to int by the
  // shift.
  for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(bytes[i]) << (8 * i));
  return value;
}

template <class T>
void AppendLittleEndian(std::vector<std::uint8_t>& out, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

void LevelSaveFile::Read(const std::filesystem::path& file, std::set<LevelHash>& hashes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open the level save file " + file.string());
  const auto version = ReadLittleEndian<std::uint16_t>(in, "its version");
  // Returns before the count is read, so two zero bytes alone form an acceptable file.
  if (version == 0) return;
  const auto count = ReadLittleEndian<std::uint16_t>(in, "its record count");
  for (std::uint16_t k = 0; k < count; ++k) {
    LevelHash hash;
    hash.low = ReadLittleEndian<std::uint64_t>(in, "a record");
    hash.high = ReadLittleEndian<std::uint64_t>(in, "a record");
    // The set absorbs duplicates, so it can grow by fewer than count entries.
    hashes.insert(hash);
  }
}

std::vector<std::uint8_t> LevelSaveFile::Encode(const std::set<LevelHash>& hashes) {
  // Capping comes before the 16-bit cast: 65536 hashes would otherwise be announced as 0 records.
  const size_t count = std::min(hashes.size(), MAX_RECORDS);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(4 + 16 * count);
  AppendLittleEndian(bytes, DATA_VERSION);
  AppendLittleEndian(bytes, static_cast<std::uint16_t>(count));
  size_t written = 0;
  for (const LevelHash& hash : hashes) {
    // Ends the loop once count records are out, which happens only when the set was capped.
    if (written++ == count) break;
    AppendLittleEndian(bytes, hash.low);
    AppendLittleEndian(bytes, hash.high);
  }
  return bytes;
}

void LevelSaveFile::Write(const std::filesystem::path& file, const std::set<LevelHash>& hashes) {
  Platform::WriteFileAtomically(file, Encode(hashes));
}
