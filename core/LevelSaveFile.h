#pragma once
// The layout of "game.bin": a 16-bit version, a 16-bit record count, then one 16-byte MD5 digest
// per played level (low half, then high half, both little-endian, so each record is the digest
// itself) in ascending order. Nothing follows the last record.
#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

#include "core/LevelHash.h"

class LevelSaveFile {
 public:
  LevelSaveFile() = delete;

  static constexpr std::uint16_t DATA_VERSION = 1;
  // The most records the 16-bit count can announce.
  static constexpr size_t MAX_RECORDS = 0xFFFF;

  // Adds the file's records to hashes. A version of 0 holds nothing; any other version is read as
  // this layout. Throws std::runtime_error when the file cannot be opened or ends inside the
  // header or a record; the records read before that stay in hashes.
  static void Read(const std::filesystem::path& file, std::set<LevelHash>& hashes);
  // The whole file for the set: the first MAX_RECORDS records when the set holds more, so the
  // count always matches what follows it.
  static std::vector<std::uint8_t> Encode(const std::set<LevelHash>& hashes);
  // Replaces the file atomically; throws std::system_error (the old file then stays whole).
  static void Write(const std::filesystem::path& file, const std::set<LevelHash>& hashes);
};
