#pragma once
// A ribbon through a list of points, facing the camera or lying across the transform's z axis,
// with widths and colours blended from start to end along its length. Points are in world space,
// or in the object's space when useWorldSpace is off. BakeMesh turns the ribbon into a mesh for
// mesh renderers and colliders.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/ColorBlend.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/StripGeometry.h"

namespace engine {

class Camera;

class LineRenderer final : public Renderer {
  OSTRAK_OBJECT(LineRenderer)

 public:
  LineRenderer() { SetCastShadows(false); }

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin; fewer drops the last ones.
  void SetPositionCount(int count);
  glm::vec3 GetPosition(int index) const;
  // Out-of-range indices are ignored.
  void SetPosition(int index, const glm::vec3& position);
  const std::vector<glm::vec3>& GetPositions() const { return positions_; }
  void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidth(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void SetColors(const Color& start, const Color& end) {
    startColor_ = start;
    endColor_ = end;
  }
  LineAlignment alignment() const { return alignment_; }
  void SetAlignment(LineAlignment alignment) { alignment_ = alignment; }
  LineTextureMode textureMode() const { return textureMode_; }
  void SetTextureMode(LineTextureMode mode) { textureMode_ = mode; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  int numCapVertices() const { return numCapVertices_; }
  void SetNumCapVertices(int count) { numCapVertices_ = count; }

  // Writes the ribbon as seen by camera (the main camera when none is given; camera-facing lines
  // without any camera face -z). With useTransform the vertices are in this object's local space,
  // so a mesh renderer on the same object draws the ribbon where the line was; otherwise in world
  // space.
  void BakeMesh(Mesh& mesh, const Camera* camera = nullptr, bool useTransform = false) const;

  Bounds bounds() const override;
  void CollectDraws(RenderContext& context) override;

 protected:
  const std::shared_ptr<Material>& DefaultMaterial() const override;

 private:
  std::vector<StripPoint> WorldPoints() const;
  StripSettings Settings(const Camera* camera) const;

  std::vector<glm::vec3> positions_;
  bool useWorldSpace_ = true;
  float startWidth_ = 0.1f, endWidth_ = 0.1f, widthMultiplier_ = 1.f;
  Color startColor_, endColor_;
  LineAlignment alignment_ = LineAlignment::View;
  LineTextureMode textureMode_ = LineTextureMode::Stretch;
  bool loop_ = false;
  int numCapVertices_ = 0;
  Mesh strip_;
};

}  // namespace engine
