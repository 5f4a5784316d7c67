/*
 * Keeps immediate draws in one static queue from DrawMesh until TakeDrawsForFrame empties it,
 * using each draw's frame stamp to tell current from stale. Blits, clears and reads bypass the
 * queue and go straight to the current device.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

std::vector<ImmediateDraw>& Queue() {
  static std::vector<ImmediateDraw> queue;
  return queue;
}

}  // namespace

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const glm::mat4& matrix, std::shared_ptr<Material> material,
                        int layer, const Camera* camera, int subMesh) {
  // The queue shares ownership of mesh and material, but holds camera as a bare pointer.
  if (!mesh || !material) return;
  const uint64_t frame = Time::frameCount();
  auto& queue = Queue();
  // Draws no frame took (nothing is rendering) go, so the queue cannot grow without end.
  std::erase_if(queue, [&](const ImmediateDraw& d) { return d.frame + 1 < frame; });
  queue.push_back({std::move(mesh), matrix, std::move(material), layer, camera, subMesh, frame});
}

std::vector<ImmediateDraw> Graphics::TakeDrawsForFrame(uint64_t frame) {
  std::vector<ImmediateDraw> taken;
  auto& queue = Queue();
  // At frame 10, draws stamped 9 or later are taken and older ones are discarded by the clear.
  // Adding 1 on the left avoids unsigned wrap-around at frame 0.
  for (ImmediateDraw& d : queue)
    if (d.frame + 1 >= frame) taken.push_back(std::move(d));
  queue.clear();
  return taken;
}

void Graphics::Blit(const Texture& source, const RenderTexture& target, const Material* material) {
  GraphicsDevice::Current().Blit(source, target, material);
}

void Graphics::ClearRenderTexture(const RenderTexture& target, const Color& color) {
  GraphicsDevice::Current().ClearRenderTexture(target, color);
}

bool Graphics::ReadPixels(const RenderTexture& target, std::vector<uint8_t>& rgba) {
  return GraphicsDevice::Current().ReadRenderTexture(target, rgba);
}

}  // namespace engine
