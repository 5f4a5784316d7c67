/*
 * Keeps a renderer's material slots and turns them into draw commands. Slots start out shared;
 * materialAt swaps a slot's entry for a private clone and notes its address in instances_, while
 * the setters clear that note so that the next request clones again. Drawing goes through
 * MakeCommand and DrawMaterial, which fall back to the default material without changing the slot.
 */
#include "engine/render/Renderer.h"

#include <map>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"

namespace engine {

OSTRAK_REGISTER(Renderer, "Renderer") {
  type.Base<Component>();
  type.TrackLive();
  type.Field("materials", &Renderer::materials_);
  type.Field("castShadows", &Renderer::castShadows_);
  type.Field("receiveShadows", &Renderer::receiveShadows_);
  type.Field("sortingOrder", &Renderer::sortingOrder_);
}

const std::shared_ptr<Material>& DefaultMaterialFor(const char* shaderName) {
  // Map entries do not move when others are added, so the returned references stay valid. The
  // transparent comparator allows a lookup without building a string.
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> defaults;
  auto it = defaults.find(shaderName);
  if (it == defaults.end()) {
    auto material = std::make_shared<Material>(shaderName);
    material->SetAssetPath(std::string("Builtin/Default-") + shaderName);
    it = defaults.emplace(shaderName, std::move(material)).first;
  }
  return it->second;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.resize(1);
  materials_.front() = std::move(material);
  // Forgets the old copy, so the material just set counts as shared even if it is that very copy.
  if (!instances_.empty()) instances_.front() = nullptr;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  instances_.clear();
}

Material* Renderer::materialAt(int slot) {
  if (slot < 0) return nullptr;
  const size_t index = static_cast<size_t>(slot);
  // Asking for slot 3 of an empty list makes four slots; 0 to 2 stay empty and draw with the
  // default.
  if (materials_.size() <= index) materials_.resize(index + 1);
  if (instances_.size() < materials_.size()) instances_.resize(materials_.size(), nullptr);
  std::shared_ptr<Material>& current = materials_[index];
  // The slot is private only if it still holds the clone noted for it. The noted pointer is
  // compared, not followed, and owns nothing. An empty slot clones the default, so edits never
  // reach the shared one.
  if (!current || instances_[index] != current.get()) {
    const Material& source = current ? *current : *DefaultMaterial();
    auto copy = source.Clone();
    instances_[index] = copy.get();
    current = std::move(copy);
  }
  return current.get();
}

// A box without size is culled as a single point, so kinds with an extent need to override this.
Bounds Renderer::bounds() const { return Bounds{transform().position(), glm::vec3(0)}; }

const std::shared_ptr<Material>& Renderer::DefaultMaterial() const { return DefaultMaterialFor("SimpleLit"); }

const Material& Renderer::DrawMaterial(int slot) const {
  if (slot >= 0 && static_cast<size_t>(slot) < materials_.size() && materials_[static_cast<size_t>(slot)])
    return *materials_[static_cast<size_t>(slot)];
  return *DefaultMaterial();
}

// Sorts by the model's origin, the translation column; distance and sequence are filled in later
// by SortCommands.
DrawCommand Renderer::MakeCommand(const Mesh* mesh, int subMesh, int slot, const glm::mat4& model) const {
  DrawCommand command;
  command.mesh = mesh;
  command.subMesh = subMesh;
  command.material = &DrawMaterial(slot);
  command.model = model;
  command.sortPoint = glm::vec3(model[3]);
  command.renderQueue = command.material->renderQueue();
  command.sortingOrder = sortingOrder_;
  command.castShadows = castShadows_;
  command.receiveShadows = receiveShadows_;
  return command;
}

}  // namespace engine
