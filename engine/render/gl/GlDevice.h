#pragma once
// The OpenGL 3.3 core device: compiles the shaders (built-in and assets) per keyword set, drawing
// those that fail in the error material; keeps device copies of meshes, textures and render
// textures (refreshed when their version moves on), draws passes with the shaders' blend, depth
// and cull state, renders the directional light's shadow map and
// reads the frame back for screenshots. Needs a current context when made and while used.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"

namespace engine {
struct ShaderInfo;
struct ShaderProperty;
}  // namespace engine

namespace engine::gl {

class GlDevice final : public GraphicsDevice {
 public:
  GlDevice();
  ~GlDevice() override;

  bool drawsFrames() const override { return true; }
  void PrepareTexture(const Texture& texture) override { TextureName(texture); }
  void PrepareMaterial(const Material& material) override;
  void PrepareMesh(const Mesh& mesh) override;
  void BeginFrame(int screenWidth, int screenHeight) override;
  void RenderShadowMap(const ShadowSetup& setup, const std::vector<DrawCommand>& casters) override;
  void BeginPass(const PassSetup& setup) override;
  void Draw(const DrawCommand& command) override;
  void EndPass() override;
  void Blit(const Texture& source, const RenderTexture& target, const Material* material) override;
  void ClearRenderTexture(const RenderTexture& target, const Color& color) override;
  bool ReadScreen(int& width, int& height, std::vector<uint8_t>& rgba) override;
  bool ReadRenderTexture(const RenderTexture& target, std::vector<uint8_t>& rgba) override;
  void EndFrame() override {}

  // The renderer's and version strings of the context (for the log).
  static std::string Description();

 private:
  struct Program;
  // asset: the shader whose own files make the program, for shader assets.
  Program& ProgramFor(const std::string& shaderName, const std::vector<std::string>& keywords,
                      const ShaderInfo* asset = nullptr);
  // The program a material draws with: its shader with the keywords the shader knows, or the
  // error material's when that does not build.
  Program& ProgramForMaterial(const Material& material);
  // What a texture property of a material samples, falling back to the property's default.
  static const Texture& TextureOf(const Material& material, const ShaderProperty& property, const Texture* mainTexture);
  unsigned BindTarget(const RenderTexture* target);
  unsigned TextureName(const Texture& texture);
  void DrawMesh(const Mesh& mesh, int subMesh);
  void DrawScreenQuad();
  void ApplyState(const ShaderInfo& shader);
  void SizeShadowMap(int size);

  std::map<std::string, std::unique_ptr<Program>> programs_;
  Mesh screenQuad_;
  unsigned shadowFramebuffer_ = 0, shadowTexture_ = 0;
  int shadowMapSize_ = 0, framesWithoutShadows_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  PassSetup pass_;
  bool inPass_ = false;
};

}  // namespace engine::gl
