#pragma once
// Base of everything a camera draws in the world: mesh, sprite, line, trail and particle renderers,
// blob shadows and world text. A renderer holds shared materials, one per slot (sub-mesh); asking
// for material() gives the renderer its own copy of the slot, leaving the shared asset untouched.
// An empty slot draws with the renderer kind's default material.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawCommand.h"

namespace engine {

class Camera;
class Material;

// What a renderer gets when a camera collects its draws.
struct RenderContext {
  const Camera& camera;
  glm::vec3 cameraPosition;
  glm::vec3 cameraForward;
  std::vector<DrawCommand>& commands;
};

class Renderer : public Component {
  OSTRAK_OBJECT(Renderer)

 public:
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of slot 0 (made on first request).
  Material* material() { return materialAt(0); }
  // This renderer's own copy of the slot; the slot list grows to hold it.
  Material* materialAt(int slot);

  bool castShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }
  bool receiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The world-space box around what it draws.
  virtual Bounds bounds() const;
  // Adds this renderer's draws for the camera (only called for active renderers whose layer the
  // camera sees).
  virtual void CollectDraws(RenderContext& context) = 0;

 protected:
  // The material of a slot as drawn: the set one, else the default.
  const Material& DrawMaterial(int slot) const;
  virtual const std::shared_ptr<Material>& DefaultMaterial() const;
  // A command with this renderer's placement, shadows, sorting and slot material filled in.
  DrawCommand MakeCommand(const Mesh* mesh, int subMesh, int slot, const glm::mat4& model) const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<const Material*> instances_;  // the copies made by materialAt, by slot
  bool castShadows_ = true;
  bool receiveShadows_ = true;
  int sortingOrder_ = 0;
};

// One shared default material per built-in shader, for renderers with empty slots.
const std::shared_ptr<Material>& DefaultMaterialFor(const char* shaderName);

}  // namespace engine
