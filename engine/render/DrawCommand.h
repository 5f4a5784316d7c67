#pragma once
// One draw a renderer asks of a camera: a sub-mesh with a material at a placement. The pipeline
// sorts them (render queue, sorting order, then front to back for opaque and back to front for
// transparent queues) and hands them to the graphics device.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/StencilState.h"

namespace engine {

class Material;
class Mesh;
class Texture;

struct DrawCommand {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  // Replaces the material's _MainTex: sprites, UI images and glyph atlases share one material.
  const Texture* mainTexture = nullptr;
  glm::mat4 model{1};
  // Where the draw sits for sorting by distance.
  glm::vec3 sortPoint{0};
  int renderQueue = 2000;
  int sortingOrder = 0;
  bool castShadows = false;
  bool receiveShadows = true;
  // Scissor rectangle in target pixels (UI masks).
  bool hasClip = false;
  glm::ivec4 clip{0};
  // Sprite masking: a mask's draw shapes the stencil for its range of sorting orders; a sprite's
  // draw says how it meets the masks. The pipeline turns both into stencil states.
  bool isSpriteMask = false;
  SpriteMaskRange maskRange;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  // As the device applies it: set by UI masks, filled in by the pipeline for sprite masking. A
  // render texture keeps a stencil only with its depth buffer.
  StencilState stencil;
  // Filled by the pipeline.
  float distance = 0;
  uint32_t sequence = 0;
};

}  // namespace engine
