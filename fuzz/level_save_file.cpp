// "game.bin" is read from the data folder, where a crash, a full disk or a player may have left
// anything: any file either adds records that write and read back the same, or is refused with
// std::runtime_error, and never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "core/LevelSaveFile.h"

namespace {

const std::filesystem::path& ScratchFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fuzz_level_save_" + std::to_string(getpid()) + ".bin");
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::set<LevelHash> hashes;
  try {
    LevelSaveFile::Read(ScratchFile(), hashes);
  } catch (const std::runtime_error&) {
    return 0;
  }
  const std::vector<std::uint8_t> again = LevelSaveFile::Encode(hashes);
  {
    std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(again.data()), static_cast<std::streamsize>(again.size()));
  }
  std::set<LevelHash> reread;
  LevelSaveFile::Read(ScratchFile(), reread);
  if (reread != hashes) std::abort();
  return 0;
}
