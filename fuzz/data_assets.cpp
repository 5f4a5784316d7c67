// Data assets and project settings are JSON under the assets folder, where an edit or a damaged
// copy may leave anything: the layer names, the physics settings and any data asset either load or
// are refused with the file and the reason, and never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsSettings.h"

namespace {

const std::filesystem::path& ScratchRoot() {
  static const std::filesystem::path root = [] {
    auto folder = std::filesystem::temp_directory_path() / ("fuzz_data_assets_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Data");
    engine::Assets::SetRoot(folder);
    return folder;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto document = engine::ParseJson(text)) {
    (void)engine::Layers::Load(*document);
    engine::Layers::Reset();
    (void)engine::physics::PhysicsSettings::Load(*document);
    engine::physics::PhysicsSettings::Reset();
  }
  {
    std::ofstream out(ScratchRoot() / "Data" / "Fuzzed.json", std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  engine::Assets::ClearCache();
  (void)engine::Assets::TryLoad("Data/Fuzzed.json");
  return 0;
}
