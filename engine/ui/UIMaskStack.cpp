/*
 * Turns nested UI masks into stencil draws, keeping the open masks as a stack whose size is the
 * current level. Open draws a shape that raises the level, Inside gives the test for graphics at
 * that level, and Close redraws the shape to lower it again. Call CloseNotAbove before each
 * graphic and CloseAll at the end, or levels stay raised for what follows.
 */
#include "engine/ui/UIMaskStack.h"

#include <bit>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// The deepest level the mask bits can count to: three set bits would give (1 << 3) - 1 = 7.
constexpr int kMaxDepth = (1 << std::popcount(static_cast<unsigned>(kUIMaskBits))) - 1;

StencilState ShapeStencil(int depthBefore, StencilOperation operation) {
  return {StencilCompare::Equal, static_cast<uint8_t>(depthBefore), kUIMaskBits, kUIMaskBits, operation, false};
}

}  // namespace

const Material& UIMaskStack::ShapeMaterial() {
  static const auto material = [] {
    auto made = std::make_shared<Material>("SpriteMask");
    // Any visible pixel of the mask's picture belongs to its shape.
    made->SetFloat("_Cutoff", 0.01f);
    made->SetAssetPath("Builtin/UIMask");
    return made;
  }();
  return *material;
}

std::vector<UIMaskStack::ShapeDraw> UIMaskStack::CloseNotAbove(const Transform& object) {
  std::vector<ShapeDraw> draws;
  while (!open_.empty() && !object.IsChildOf(open_.back().transform)) Close(draws);
  return draws;
}

std::vector<UIMaskStack::ShapeDraw> UIMaskStack::CloseAll() {
  std::vector<ShapeDraw> draws;
  while (!open_.empty()) Close(draws);
  return draws;
}

// Moving the pieces keeps their heap buffer, so pointers Open handed out stay valid after the pop.
// With three masks open, the shape matches level 3 and lowers it to 2.
void UIMaskStack::Close(std::vector<ShapeDraw>& draws) {
  OpenMask& mask = open_.back();
  const int depth = static_cast<int>(open_.size());
  closed_.push_back(std::move(mask.pieces));
  for (const UIMesh& piece : closed_.back())
    draws.push_back({&piece, mask.toWorld, ShapeStencil(depth, StencilOperation::Decrement)});
  open_.pop_back();
}

bool UIMaskStack::Open(const Transform& mask, std::vector<UIMesh> pieces, const glm::mat4& toWorld,
                       std::vector<ShapeDraw>& draws) {
  const int depth = static_cast<int>(open_.size());
  if (depth >= kMaxDepth) {
    static bool reported = false;
    if (!reported) {
      reported = true;
      LogSink::Write(LogSeverity::Warning,
                     "UI masks nest deeper than " + std::to_string(kMaxDepth) + "; the inner ones do not mask");
    }
    return false;
  }
  open_.push_back({&mask, std::move(pieces), toWorld});
  // Overlapping pieces raise a pixel only once, since after the first increment it no longer
  // equals depth.
  for (const UIMesh& piece : open_.back().pieces)
    draws.push_back({&piece, toWorld, ShapeStencil(depth, StencilOperation::Increment)});
  return true;
}

StencilState UIMaskStack::Inside() const {
  if (open_.empty()) return {};
  return {StencilCompare::Equal, static_cast<uint8_t>(open_.size()), kUIMaskBits, 0, StencilOperation::Keep, true};
}

}  // namespace engine
