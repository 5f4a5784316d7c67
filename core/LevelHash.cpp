/*
 * Hashes level strings with OpenSSL's MD5 and converts the 16 digest bytes to and from two 64-bit
 * halves. The halves are built with shifts, so they come out the same whatever the host's byte
 * order, and ToDigest exactly reverses FromDigest.
 */
#include "core/LevelHash.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace {

// Needs eight bytes from offset on. Bytes 01 02 followed by six zeros give 0x0201. Each byte is
// widened before the shift because shifting an int by 32 or more is undefined.
std::uint64_t ReadLittleEndian(const LevelHash::Digest& digest, size_t offset) {
  std::uint64_t value = 0;
  for (size_t i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(digest[offset + i]) << (8 * i);
  return value;
}

void WriteLittleEndian(std::uint64_t value, LevelHash::Digest& digest, size_t offset) {
  for (size_t i = 0; i < 8; ++i) digest[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

LevelHash LevelHash::FromDigest(const Digest& digest) {
  return LevelHash{ReadLittleEndian(digest, 0), ReadLittleEndian(digest, 8)};
}

LevelHash::Digest LevelHash::ToDigest() const {
  Digest digest{};
  WriteLittleEndian(low, digest, 0);
  WriteLittleEndian(high, digest, 8);
  return digest;
}

int LevelHash::CompareTo(const LevelHash& other) const {
  const auto order = *this <=> other;
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

struct Md5Hasher::Context {
  EVP_MD_CTX* md = nullptr;
};

Md5Hasher::Md5Hasher() : context_(new Context{EVP_MD_CTX_new()}) {}

Md5Hasher::~Md5Hasher() {
  EVP_MD_CTX_free(context_->md);
  delete context_;
}

LevelHash::Digest Md5Hasher::Digest(std::string_view text) {
  LevelHash::Digest digest{};
  unsigned int length = 0;
  // Initialising again on each call lets one context serve many texts. A context that could not be
  // allocated is reported here, at first use.
  if (!context_->md || EVP_DigestInit_ex(context_->md, EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(context_->md, text.data(), text.size()) != 1 ||
      EVP_DigestFinal_ex(context_->md, digest.data(), &length) != 1 || length != digest.size())
    throw std::runtime_error("MD5 of a level name failed");
  return digest;
}
