#pragma once
// Drawing outside renderers: meshes drawn for the current frame only (brush stamps into a canvas,
// aiming dots), and copies into render textures.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Texture;

struct ImmediateDraw {
  std::shared_ptr<Mesh> mesh;
  glm::mat4 matrix{1};
  std::shared_ptr<Material> material;
  int layer = 0;
  const Camera* camera = nullptr;  // none: every camera that sees the layer
  int subMesh = 0;
  uint64_t frame = 0;
};

class Graphics {
 public:
  // Queues mesh for the next drawing of the cameras that see layer (or only camera, when given):
  // this frame's when asked before it is drawn, else the next frame's. Each draw is drawn once.
  static void DrawMesh(std::shared_ptr<Mesh> mesh, const glm::mat4& matrix, std::shared_ptr<Material> material,
                       int layer, const Camera* camera = nullptr, int subMesh = 0);
  // Copies source into target now, stretched to its size, through material when given.
  static void Blit(const Texture& source, const RenderTexture& target, const Material* material = nullptr);
  static void ClearRenderTexture(const RenderTexture& target, const Color& color);
  // What target holds, RGBA, bottom row first, as last drawn; false when there is nothing to read
  // (headless, or never drawn into). For tests and tools: it waits for the device.
  static bool ReadPixels(const RenderTexture& target, std::vector<uint8_t>& rgba);

  // --- used by the render pipeline ---
  static std::vector<ImmediateDraw> TakeDrawsForFrame(uint64_t frame);
};

}  // namespace engine
