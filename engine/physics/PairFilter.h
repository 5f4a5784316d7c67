#pragma once
// Which broadphase pairs of the 3D world are simulated and reported, decided for every pair at
// every step: not two colliders that never move, not two parts of one body, not layers the matrix
// keeps apart (contact by contact for bodies whose colliders sit on several layers). Internal to
// the physics module.
#include <btBulletDynamicsCommon.h>

namespace engine::physics {

void FilteredNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
// Friction and bounciness of two colliders combine by their average.
void UseAverageMaterials();

}  // namespace engine::physics
