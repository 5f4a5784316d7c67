#pragma once
// What the save file remembers of a played level: the MD5 digest of its level string, kept as two
// little-endian halves so that ordering is two integer comparisons. Only the digest identifies a
// level, so renaming a level in the configuration makes it unplayed while reordering keeps it.
#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

struct LevelHash {
  using Digest = std::array<std::uint8_t, 16>;

  std::uint64_t low = 0;   // digest bytes 0..7, little-endian
  std::uint64_t high = 0;  // digest bytes 8..15, little-endian

  static LevelHash FromDigest(const Digest& digest);
  Digest ToDigest() const;

  // -1, 0 or 1: by high first, then low, both unsigned.
  int CompareTo(const LevelHash& other) const;
  friend std::strong_ordering operator<=>(const LevelHash& a, const LevelHash& b) {
    if (auto byHigh = a.high <=> b.high; byHigh != 0) return byHigh;
    return a.low <=> b.low;
  }
  friend bool operator==(const LevelHash&, const LevelHash&) = default;
};

// One MD5 context reused for every level string hashed during a run.
class Md5Hasher {
 public:
  Md5Hasher();
  ~Md5Hasher();
  Md5Hasher(const Md5Hasher&) = delete;
  Md5Hasher& operator=(const Md5Hasher&) = delete;

  // The digest of the text's UTF-8 bytes. Throws std::runtime_error when the crypto library fails.
  LevelHash::Digest Digest(std::string_view text);
  LevelHash Hash(std::string_view text) { return LevelHash::FromDigest(Digest(text)); }

 private:
  struct Context;
  Context* context_;
};
