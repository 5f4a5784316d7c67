/*
 * Collects a renderer's own material for each slot and sets the dissolve amount on all of them
 * together; before Prepare, SetAmount has nothing to change.
 */
#include "gameplay/DissolveMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void DissolveMaterials::Prepare(engine::Renderer* renderer, const std::shared_ptr<engine::Texture>& dissolveTexture,
                                float amount) {
  materials_.clear();
  if (!renderer) return;
  for (int slot = 0; slot < static_cast<int>(renderer->sharedMaterials().size()); ++slot) {
    // Called for its effect: the slot must hold the renderer's own copy before the list is read,
    // or the changes below would reach a material shared with other renderers.
    renderer->materialAt(slot);
    const std::shared_ptr<engine::Material>& material = renderer->sharedMaterials()[static_cast<size_t>(slot)];
    material->EnableKeyword("ENABLE_DISSOLVE");
    material->SetTexture("_DissolveTex", dissolveTexture);
    material->SetFloat("_Amount", amount);
    materials_.push_back(material);
  }
}

void DissolveMaterials::SetAmount(float amount) const {
  for (const auto& material : materials_) material->SetFloat("_Amount", amount);
}
