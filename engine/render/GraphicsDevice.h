#pragma once
// What draws the frame: the OpenGL device in window mode, the null device headless (and in tests).
// The pipeline does the same work for both (cameras, culling, sorting, UI layout); only the device
// decides whether pixels come out.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCommand.h"

namespace engine {

class Asset;
class RenderTexture;
class Texture;
class Material;
class Mesh;

struct LightingState {
  glm::vec3 toLight{0.3f, 0.8f, -0.5f};
  glm::vec3 lightColor{0};  // zero without a light
  glm::vec3 ambientSky{0.75f};
  glm::vec3 ambientGround{0.5f};
  bool shadows = false;
  glm::mat4 shadowViewProjection{1};
  float shadowStrength = 0;
  bool softShadows = true;
};

struct PassSetup {
  const RenderTexture* target = nullptr;  // none: the screen
  glm::ivec4 viewport{0};                 // x, y, width, height in target pixels
  CameraClearFlags clear = CameraClearFlags::SolidColor;
  Color background;
  glm::mat4 view{1}, projection{1};
  glm::vec3 cameraPosition{0};
  LightingState lighting;
};

struct ShadowSetup {
  glm::mat4 viewProjection{1};
};

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // The device in use; the null device when none was installed.
  static GraphicsDevice& Current();
  static void SetCurrent(GraphicsDevice* device);

  // Whether frames produce pixels (false for the null device).
  virtual bool drawsFrames() const = 0;
  virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
  // Draws the shadow casters into the light's depth map for the passes that follow.
  virtual void RenderShadowMap(const ShadowSetup& setup, const std::vector<DrawCommand>& casters) = 0;
  virtual void BeginPass(const PassSetup& setup) = 0;
  virtual void Draw(const DrawCommand& command) = 0;
  virtual void EndPass() = 0;
  // Copies a picture to the device now, ahead of its first draw (a level loading behind the one on
  // screen), so that the frame that first shows it does not pay for it.
  virtual void PrepareTexture(const Texture& /*texture*/) {}
  // Makes the program a material draws with (for its keywords) and copies its pictures, ahead of
  // its first draw: compiling a program is the dearest thing a first draw can do.
  virtual void PrepareMaterial(const Material& /*material*/) {}
  // Copies a mesh's vertices and triangles to the device ahead of its first draw.
  virtual void PrepareMesh(const Mesh& /*mesh*/) {}
  // Whichever of the above fits a loaded asset; other assets need nothing from the device.
  void PrepareAsset(const Asset& asset);
  // Copies source into target (stretched), optionally through a material.
  virtual void Blit(const Texture& source, const RenderTexture& target, const Material* material) = 0;
  virtual void ClearRenderTexture(const RenderTexture& target, const Color& color) = 0;
  // The last frame's pixels, bottom row first; false when the device keeps none.
  virtual bool ReadScreen(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
  // What a render texture holds, RGBA, bottom row first; false when the device keeps no contents
  // for it (never drawn into, or a device that draws nothing).
  virtual bool ReadRenderTexture(const RenderTexture& /*target*/, std::vector<uint8_t>& /*rgba*/) { return false; }
  virtual void EndFrame() = 0;
};

class NullGraphicsDevice final : public GraphicsDevice {
 public:
  bool drawsFrames() const override { return false; }
  void BeginFrame(int, int) override {}
  void RenderShadowMap(const ShadowSetup&, const std::vector<DrawCommand>&) override {}
  void BeginPass(const PassSetup&) override {}
  void Draw(const DrawCommand&) override {}
  void EndPass() override {}
  void Blit(const Texture&, const RenderTexture&, const Material*) override {}
  void ClearRenderTexture(const RenderTexture&, const Color&) override {}
  bool ReadScreen(int&, int&, std::vector<uint8_t>&) override { return false; }
  void EndFrame() override {}
};

}  // namespace engine
