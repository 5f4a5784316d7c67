/*
 * Lets tests run the render pipeline without a GPU and inspect what it sent. BeginPass opens an
 * entry and Draw adds a copy of the command to the latest one, so a pass must be open before the
 * first draw. BeginFrame drops the passes of the frame before, while the prepared lists keep
 * growing across frames. Shadow maps, blits and clears leave no trace.
 */
#pragma once
// A graphics device that draws nothing and remembers every pass and draw it was given, and what it
// was asked to prepare ahead of drawing.
#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace engine::testing {

class RecordingDevice final : public GraphicsDevice {
 public:
  struct Pass {
    PassSetup setup;
    std::vector<DrawCommand> draws;
  };
  bool drawsFrames() const override { return false; }
  void BeginFrame(int, int) override { passes.clear(); }
  void RenderShadowMap(const ShadowSetup&, const std::vector<DrawCommand>&) override {}
  void BeginPass(const PassSetup& setup) override { passes.push_back({setup, {}}); }
  void Draw(const DrawCommand& command) override { passes.back().draws.push_back(command); }
  void EndPass() override {}
  void Blit(const Texture&, const RenderTexture&, const Material*) override {}
  void ClearRenderTexture(const RenderTexture&, const Color&) override {}
  bool ReadScreen(int&, int&, std::vector<uint8_t>&) override { return false; }
  void EndFrame() override {}
  void PrepareTexture(const Texture& texture) override { preparedTextures.push_back(&texture); }
  void PrepareMaterial(const Material& material) override { preparedMaterials.push_back(&material); }
  void PrepareMesh(const Mesh& mesh) override { preparedMeshes.push_back(&mesh); }

  std::vector<Pass> passes;
  // Bare addresses, not owned: compare them freely, but follow them only while the caller's
  // objects live.
  std::vector<const Texture*> preparedTextures;
  std::vector<const Material*> preparedMaterials;
  std::vector<const Mesh*> preparedMeshes;
};

}  // namespace engine::testing
