// Scene and template data from disk must never crash the game: every input either builds or is
// refused with an AssetError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectTree.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Json document = engine::Json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object() || !document.contains("objects")) return 0;
  engine::World world;
  engine::Scene& scene = world.CreateScene("Fuzz");
  try {
    engine::BuildObjects(scene, document["objects"], nullptr, "fuzz");
    for (int i = 0; i < 3; ++i) world.RunFrame(1.0 / 60);
  } catch (const engine::AssetError&) {
  }
  return 0;
}
