// ostrak-configgen SOURCE.json OUTPUT: writes the shipped default configuration (one GameConfig in
// the save format the game reads back) from its JSON source.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/AtomicFile.h"
#include "sdk/SaveFormat.h"
#include "tools/configgen/DefaultConfigSource.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE.json OUTPUT\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "ostrak-configgen: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto config = configgen::ReadDefaultConfig(text.str());
  if (!config) {
    std::fprintf(stderr, "ostrak-configgen: %s: %s\n", argv[1], config.error().c_str());
    return 1;
  }
  try {
    Platform::WriteFileAtomically(argv[2], Ostrak::SaveFormat::Write(*config));
  } catch (const std::exception& writeError) {
    std::fprintf(stderr, "ostrak-configgen: %s\n", writeError.what());
    return 1;
  }
  return 0;
}
