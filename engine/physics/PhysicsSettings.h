#pragma once
// The physics part of the project settings: ProjectSettings/Physics.json.
//
//   {
//     "gravity": [0, -9.81, 0],            3D gravity, m/s²
//     "gravity2D": [0, -9.81],             2D gravity
//     "defaultMaxAngularVelocity": 7,      rad/s cap given to every new 3D body
//     "queriesHitTriggers": true,          whether ray casts and overlaps report triggers
//     "solverIterations": 10,              3D contact solver iterations
//     "velocityIterations2D": 8,           2D solver iterations
//     "positionIterations2D": 3,
//     "ignoreLayerCollisions": [["Item", "Character"]],      pairs that never touch
//     "layerCollidesOnlyWith": {"Ghost": ["Ground", "Wall"]}  a layer that touches only these
//   }
//
// Every member is optional; layers are named as in ProjectSettings/Layers.json, so that file must
// be loaded first.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Expected.h"
#include "engine/core/Reflection.h"

namespace engine::physics {

struct PhysicsSettings {
  glm::vec3 gravity{0, -9.81f, 0};
  glm::vec2 gravity2D{0, -9.81f};
  float defaultMaxAngularVelocity = 7;
  bool queriesHitTriggers = true;
  int solverIterations = 10;
  int velocityIterations2D = 8;
  int positionIterations2D = 3;

  // The settings in force; both worlds read them every step.
  static PhysicsSettings& Current();
  // Replaces the settings and the layer matrix; fails with the reason (and changes nothing) when
  // the document is unusable.
  static Status Load(const Json& document);
  // Reads ProjectSettings/Physics.json under the assets root; a missing file keeps the defaults.
  static Status LoadProjectFile();
  // Back to the defaults with every layer pair touching (tests).
  static void Reset();
};

}  // namespace engine::physics
