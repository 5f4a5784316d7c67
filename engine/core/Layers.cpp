/*
 * Holds one process-wide table of 32 layer names, where a name's index is its layer number and its
 * bit in a mask. The table starts with the defaults, and Load replaces it whole or not at all.
 */
#include "engine/core/Layers.h"

#include <array>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::array<std::string, Layers::kCount> DefaultNames() {
  std::array<std::string, Layers::kCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = DefaultNames();
  return names;
}

}  // namespace

Status Layers::Load(const Json& settings) {
  const auto it = settings.find("layers");
  if (it == settings.end() || !it->is_array()) return Status::Fail("expected an array \"layers\"");
  if (it->size() > kCount) return Status::Fail("more than 32 layers");
  // Filled aside and assigned only after every check has passed. Slots beyond a shorter array stay
  // empty rather than keeping their old names.
  std::array<std::string, kCount> names;
  for (size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_string()) return Status::Fail("layer " + std::to_string(i) + " is not a name");
    names[i] = (*it)[i].get<std::string>();
    for (size_t j = 0; j < i; ++j)
      if (!names[i].empty() && names[j] == names[i])
        return Status::Fail("layer name \"" + names[i] + "\" appears twice");
  }
  Names() = names;
  return Status::Ok();
}

void Layers::Reset() { Names() = DefaultNames(); }

int Layers::NameToLayer(std::string_view name) {
  // Unused slots hold empty names, so without this test "" would match the first of them, layer 3
  // in the defaults.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (Names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && layer < kCount ? Names()[static_cast<size_t>(layer)] : std::string();
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // Unknown names add no bit. With the default names, "Default" and "Water" give 1 | 16 = 17.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
