#pragma once
// A soft dark patch on the ground under the object: the cheap contact shadow of casual games.
// It lies on the horizontal plane y = groundHeight under the object, turns with the object's
// heading, and fades and shrinks as the object rises towards fadeHeight above the ground.
#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class BlobShadow final : public Renderer {
  OSTRAK_OBJECT(BlobShadow)

 public:
  BlobShadow() { SetCastShadows(false); }

  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size) { size_ = size; }
  float opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }
  float groundHeight() const { return groundHeight_; }
  void SetGroundHeight(float height) { groundHeight_ = height; }

  // The shadow's strength at the object's current height (0 when it is too high or below ground).
  float CurrentOpacity() const;
  Bounds bounds() const override;
  void CollectDraws(RenderContext& context) override;

 protected:
  const std::shared_ptr<Material>& DefaultMaterial() const override;

 private:
  glm::mat4 GroundPlacement() const;

  glm::vec2 size_{1.2f, 1.2f};
  float opacity_ = 1.f;
  float groundHeight_ = 0.f;
  float fadeHeight_ = 4.f;
  glm::vec3 offset_{0};
  Mesh quad_;
};

}  // namespace engine
