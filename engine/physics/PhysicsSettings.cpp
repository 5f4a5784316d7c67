/*
 * Turns the physics settings document into the settings in force and the layer collision matrix.
 * The readers check each member and fill a local copy, while layer rules from both layer members
 * are gathered as one list of index pairs. Only when the whole document has passed are the copy
 * and the pairs applied. Readers report trouble by throwing SettingsError, which Load turns into a
 * failed Status, and layer names are looked up during reading, so the layers have to be set up
 * before a load.
 */
#include "engine/physics/PhysicsSettings.h"

#include <array>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Layers.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine::physics {
namespace {

constexpr const char* kFile = "ProjectSettings/Physics.json";

// Carries a reader's message up to Load, which catches this type alone. The message starts with
// the member at fault.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <int N>
glm::vec<N, float> ReadVector(const Json& value, const char* member) {
  // The length must match exactly: [0, -9.81] is refused for N = 3 rather than filled up with a
  // zero.
  if (!value.is_array() || value.size() != N)
    throw SettingsError(std::string(member) + ": expected " + std::to_string(N) + " numbers");
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) {
    if (!value[i].is_number()) throw SettingsError(std::string(member) + ": expected numbers");
    out[i] = value[i].get<float>();
  }
  return out;
}

int ReadIterations(const Json& value, const char* member) {
  // Both 1 and 100 are accepted. A value written 10.0 is refused, because the JSON library stores
  // it as a floating point number.
  if (!value.is_number_integer() || value.get<int>() < 1 || value.get<int>() > 100)
    throw SettingsError(std::string(member) + ": expected a whole number from 1 to 100");
  return value.get<int>();
}

int LayerNamed(const Json& value, const std::string& where) {
  if (!value.is_string()) throw SettingsError(where + ": expected a layer name");
  const int layer = Layers::NameToLayer(value.get<std::string>());
  if (layer < 0) throw SettingsError(where + ": \"" + value.get<std::string>() + "\" is not a layer");
  return layer;
}

using IgnoredPairs = std::vector<std::pair<int, int>>;

void ReadIgnoredPairs(const Json& value, IgnoredPairs& out) {
  if (!value.is_array()) throw SettingsError("ignoreLayerCollisions: expected an array of name pairs");
  for (size_t i = 0; i < value.size(); ++i) {
    const std::string where = "ignoreLayerCollisions[" + std::to_string(i) + "]";
    if (!value[i].is_array() || value[i].size() != 2) throw SettingsError(where + ": expected two layer names");
    out.emplace_back(LayerNamed(value[i][0], where), LayerNamed(value[i][1], where));
  }
}

// Turns "touches only these" into pairs to ignore. With a layer of index 8 that lists layers 0 and
// 3, allowed is binary 1001, so 8 is paired with 1, 2, 4 and so on. The layer is also paired with
// itself unless it lists itself, and an empty list ignores every layer.
void ReadExclusiveLayers(const Json& value, IgnoredPairs& out) {
  if (!value.is_object()) throw SettingsError("layerCollidesOnlyWith: expected an object of layer name lists");
  for (const auto& [name, partners] : value.items()) {
    const std::string where = "layerCollidesOnlyWith." + name;
    const int layer = LayerNamed(Json(name), where);
    if (!partners.is_array()) throw SettingsError(where + ": expected an array of layer names");
    uint32_t allowed = 0;
    for (const Json& partner : partners) allowed |= 1u << LayerNamed(partner, where);
    for (int other = 0; other < Layers::kCount; ++other)
      if (!(allowed >> other & 1u)) out.emplace_back(layer, other);
  }
}

}  // namespace

PhysicsSettings& PhysicsSettings::Current() {
  static PhysicsSettings settings;
  return settings;
}

Status PhysicsSettings::Load(const Json& document) {
  if (!document.is_object()) return Status::Fail("expected a JSON object");
  // Starts from the defaults, not from the settings in force, so a member left out of the document
  // goes back to its default.
  PhysicsSettings settings;
  IgnoredPairs ignored;
  try {
    if (auto it = document.find("gravity"); it != document.end()) settings.gravity = ReadVector<3>(*it, "gravity");
    if (auto it = document.find("gravity2D"); it != document.end())
      settings.gravity2D = ReadVector<2>(*it, "gravity2D");
    if (auto it = document.find("defaultMaxAngularVelocity"); it != document.end()) {
      if (!it->is_number() || it->get<float>() < 0)
        throw SettingsError("defaultMaxAngularVelocity: expected a number of at least 0");
      settings.defaultMaxAngularVelocity = it->get<float>();
    }
    if (auto it = document.find("queriesHitTriggers"); it != document.end()) {
      if (!it->is_boolean()) throw SettingsError("queriesHitTriggers: expected true or false");
      settings.queriesHitTriggers = it->get<bool>();
    }
    if (auto it = document.find("solverIterations"); it != document.end())
      settings.solverIterations = ReadIterations(*it, "solverIterations");
    if (auto it = document.find("velocityIterations2D"); it != document.end())
      settings.velocityIterations2D = ReadIterations(*it, "velocityIterations2D");
    if (auto it = document.find("positionIterations2D"); it != document.end())
      settings.positionIterations2D = ReadIterations(*it, "positionIterations2D");
    if (auto it = document.find("ignoreLayerCollisions"); it != document.end()) ReadIgnoredPairs(*it, ignored);
    if (auto it = document.find("layerCollidesOnlyWith"); it != document.end()) ReadExclusiveLayers(*it, ignored);
  } catch (const SettingsError& error) {
    return Status::Fail(error.what());
  }
  Current() = settings;
  // Cleared first, so pairs ignored by an earlier load do not linger beside the new ones.
  LayerCollisionMatrix::Reset();
  for (const auto& [a, b] : ignored) LayerCollisionMatrix::SetIgnore(a, b, true);
  return Status::Ok();
}

Status PhysicsSettings::LoadProjectFile() {
  const auto text = Assets::ReadText(kFile);
  // Returns before Load, so whatever settings and matrix are in force stay as they are.
  if (!text) return Status::Ok();
  const auto document = ParseJson(*text);
  if (!document) return Status::Fail(std::string(kFile) + ": " + document.error());
  if (const Status loaded = Load(*document); !loaded) return Status::Fail(std::string(kFile) + ": " + loaded.error());
  return Status::Ok();
}

void PhysicsSettings::Reset() {
  Current() = PhysicsSettings();
  LayerCollisionMatrix::Reset();
}

}  // namespace engine::physics
