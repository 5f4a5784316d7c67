#pragma once
// The UI masks open while a canvas's graphics are walked in drawing order. Opening a mask draws its
// shape into the stencil one level deeper; what follows below it draws where the stencil holds that
// level; leaving its subtree draws the shape again one level back, so the next siblings see the
// stencil as it was.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/StencilState.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Material;
class Transform;

class UIMaskStack {
 public:
  // A mask's shape drawn into the stencil.
  struct ShapeDraw {
    const UIMesh* piece;
    glm::mat4 toWorld;
    StencilState stencil;
  };

  // Closes the open masks that object is not below, innermost first; their shapes are to be drawn
  // in the order given.
  std::vector<ShapeDraw> CloseNotAbove(const Transform& object);
  std::vector<ShapeDraw> CloseAll();
  // Opens a mask with its graphic's pieces; false when masks already nest as deep as the stencil
  // bits allow. The stack keeps every mask's pieces while it lives, so the shape draws it hands out
  // stay good until the canvas is built.
  bool Open(const Transform& mask, std::vector<UIMesh> pieces, const glm::mat4& toWorld, std::vector<ShapeDraw>& draws);
  // How graphics at the current depth test the stencil.
  StencilState Inside() const;
  // The material that draws mask shapes: the picture's alpha cuts them.
  static const Material& ShapeMaterial();

 private:
  struct OpenMask {
    const Transform* transform;
    std::vector<UIMesh> pieces;
    glm::mat4 toWorld;
  };
  void Close(std::vector<ShapeDraw>& draws);

  std::vector<OpenMask> open_;
  std::vector<std::vector<UIMesh>> closed_;  // closed masks' pieces, alive until the canvas is built
};

}  // namespace engine
