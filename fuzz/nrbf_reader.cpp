// Feeds arbitrary bytes to the save-file reader. Besides not crashing, whatever the reader accepts
// must be writable again, and writing it must be stable: read(write(g)) writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace engine::nrbf;
  const auto read = Read(std::span<const uint8_t>(data, size));
  if (!read) return 0;
  const auto written = Write(*read);
  const auto reread = Read(written);
  if (!reread || Write(*reread) != written) std::abort();
  return 0;
}
