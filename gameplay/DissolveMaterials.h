#pragma once
// The materials a character dissolves through when it appears or goes: the renderer's own copy of
// every slot, each with the dissolve keyword and texture, driven by one amount ("_Amount": 0 whole,
// 1 and above gone).
#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
class Texture;
}  // namespace engine

class DissolveMaterials {
 public:
  // Takes the renderer's own copies (made on first request) and readies them at the amount.
  void Prepare(engine::Renderer* renderer, const std::shared_ptr<engine::Texture>& dissolveTexture, float amount);
  void SetAmount(float amount) const;
  bool empty() const { return materials_.empty(); }

 private:
  std::vector<std::shared_ptr<engine::Material>> materials_;
};
