/*
 * Answers the event system's world raycasts with a physics pick, bounded by the camera's far plane
 * and culling mask.
 */
#include "engine/app/PhysicsPointerRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/physics/WorldPick.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class PhysicsPointerRaycaster final : public WorldRaycaster {
 public:
  std::optional<RaycastResult> Raycast(const Camera& eventCamera, const Ray& ray) override {
    const auto pick = physics::PickWorldObject(ray.origin, ray.direction, eventCamera.farClipPlane(),
                                               eventCamera.cullingMask().value);
    // A hit without a scene object has nothing to receive the event, so it counts as a miss.
    if (!pick || !pick->sceneObject) return std::nullopt;
    RaycastResult result;
    result.gameObject = pick->sceneObject;
    result.distance = pick->distance;
    result.worldPosition = pick->point;
    // Not the surface's own normal but the ray reversed: a ray along (0, 0, 1) gives (0, 0, -1)
    // whatever the slope.
    result.worldNormal = -ray.direction;
    return result;
  }
};

}  // namespace

std::shared_ptr<WorldRaycaster> StartPhysicsPointerEvents() {
  auto* raycaster = new PhysicsPointerRaycaster();
  EventSystem::AddWorldRaycaster(raycaster);
  // The deleter unregisters before it frees, so the event system is not left with a pointer to a
  // deleted raycaster.
  return std::shared_ptr<WorldRaycaster>(raycaster, [](WorldRaycaster* r) {
    EventSystem::RemoveWorldRaycaster(r);
    delete r;
  });
}

}  // namespace engine
