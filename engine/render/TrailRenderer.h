#pragma once
// A ribbon left behind by a moving object: a point is dropped whenever the object has moved
// minVertexDistance since the last one, and points fade out after `time` seconds of game time.
// Width and colour blend from the head (start) to the tail (end). Clear() forgets the trail
// (pooled objects call it before reuse); enabling the renderer starts a fresh trail.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/StripGeometry.h"

namespace engine {

class TrailRenderer final : public Renderer {
  OSTRAK_OBJECT(TrailRenderer)

 public:
  TrailRenderer() { SetCastShadows(false); }

  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  void SetWidth(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  void SetColors(const Color& start, const Color& end) {
    startColor_ = start;
    endColor_ = end;
  }
  void Clear() { points_.clear(); }
  // Dropped points plus the moving head while emitting.
  int positionCount() const;

  void OnEnable() override { Clear(); }
  void LateUpdate() override;
  Bounds bounds() const override;
  void CollectDraws(RenderContext& context) override;

 protected:
  const std::shared_ptr<Material>& DefaultMaterial() const override;

 private:
  struct TrailPoint {
    glm::vec3 position;
    double birth;
  };
  std::vector<StripPoint> StripPoints() const;

  float time_ = 5.f;
  float minVertexDistance_ = 0.1f;
  float startWidth_ = 0.2f, endWidth_ = 0.f;
  Color startColor_, endColor_{1, 1, 1, 0};
  bool emitting_ = true;
  int numCapVertices_ = 0;
  LineAlignment alignment_ = LineAlignment::View;
  std::vector<TrailPoint> points_;
  Mesh strip_;
};

}  // namespace engine
