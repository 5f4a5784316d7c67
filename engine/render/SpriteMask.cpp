/*
 * Queues a sprite's quad as a draw that marks the stencil. CollectDraws() rebuilds the quad around
 * the pivot, puts the cutoff on the material and flags the command as a mask with its range;
 * ResolveSpriteMasks() later turns that flag and range into a stencil bit and moves the draw ahead
 * of the sprites.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

OSTRAK_REGISTER(SpriteMask, "SpriteMask") {
  type.Base<Renderer>();
  type.Field("sprite", &SpriteMask::sprite_);
  type.Field("alphaCutoff", &SpriteMask::alphaCutoff_);
  type.Field("backSortingOrder", &SpriteMask::backSortingOrder_);
  type.Field("frontSortingOrder", &SpriteMask::frontSortingOrder_);
}

void SpriteMask::SetAlphaCutoff(float cutoff) { alphaCutoff_ = std::clamp(cutoff, 0.f, 1.f); }

void SpriteMask::SetRange(SpriteMaskRange range) {
  backSortingOrder_ = range.back;
  frontSortingOrder_ = range.front;
}

const std::shared_ptr<Material>& SpriteMask::DefaultMaterial() const { return DefaultMaterialFor("SpriteMask"); }

Bounds SpriteMask::bounds() const {
  if (!sprite_) return Renderer::bounds();
  const Rect r = PivotRect(*sprite_, sprite_->worldSize());
  return Bounds::MinMax(glm::vec3(r.min(), 0), glm::vec3(r.max(), 0)).Transformed(transform().localToWorldMatrix());
}

void SpriteMask::CollectDraws(RenderContext& context) {
  if (!sprite_ || !sprite_->texture()) return;
  // The mesh is a member because the command is given its address and is used after this call
  // returns.
  SetPlanarMesh(quad_, BuildQuad(PivotRect(*sprite_, sprite_->worldSize()), sprite_->uvRect()), Color::White());
  // Each mask cuts at its own alpha: its own copy of the mask material carries the cutoff.
  Material& cut = *material();
  cut.SetFloat("_Cutoff", alphaCutoff_);
  const glm::mat4 model = transform().localToWorldMatrix();
  DrawCommand command = MakeCommand(&quad_, 0, 0, model);
  command.mainTexture = sprite_->texture().get();
  // Without this flag ResolveSpriteMasks() would leave the command among the ordinary draws, with
  // no mask bit to write.
  command.isSpriteMask = true;
  command.maskRange = range();
  context.commands.push_back(command);
}

}  // namespace engine
