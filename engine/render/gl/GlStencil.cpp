/*
 * Maps a draw's stencil settings onto GL's global state, which stays in force until the next call
 * changes it. Colour writes are set first, as they apply even to draws that leave the stencil
 * alone.
 */
#include "engine/render/gl/GlStencil.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace engine::gl {
namespace {

GLenum Compare(StencilCompare compare) {
  switch (compare) {
    case StencilCompare::Equal:
      return GL_EQUAL;
    case StencilCompare::NotEqual:
      return GL_NOTEQUAL;
    case StencilCompare::Always:
      break;
  }
  return GL_ALWAYS;
}

GLenum Operation(StencilOperation operation) {
  switch (operation) {
    case StencilOperation::Replace:
      return GL_REPLACE;
    case StencilOperation::Increment:
      return GL_INCR;
    case StencilOperation::Decrement:
      return GL_DECR;
    case StencilOperation::Keep:
      break;
  }
  return GL_KEEP;
}

}  // namespace

void ApplyStencil(const StencilState& state) {
  const GLboolean color = state.writesColor ? GL_TRUE : GL_FALSE;
  glColorMask(color, color, color, color);
  if (!state.touchesStencil()) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(Compare(state.compare), state.reference, state.readMask);
  glStencilMask(state.writeMask);
  // A pixel that fails the stencil or depth test leaves the stored value as it was.
  glStencilOp(GL_KEEP, GL_KEEP, Operation(state.pass));
}

void ClearStencil() {
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // glClear obeys the write mask, so one left narrow by an earlier draw would keep old bits.
  glStencilMask(0xff);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine::gl
