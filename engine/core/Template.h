#pragma once
// A template (prefab or view template): an object tree kept as data, copied into a scene by
// Instantiate.
#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"

#include <nlohmann/json.hpp>

namespace engine {

class Template final : public Asset {
  OSTRAK_OBJECT(Template)

 public:
  // The root object node, as in a scene file.
  Json object;
};

}  // namespace engine
