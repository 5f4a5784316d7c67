#pragma once
// What stops the man and the woman on their way to each other.
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "minigames/WriteSong/Note.h"

namespace WriteSong {

// Someone on the character layer. Notes share that layer, and one the player sends to the notepad
// while the pair walks would otherwise stop the man halfway, so notes never count.
inline bool MeetsSomeone(engine::physics::Collider& other, std::int32_t characterLayer) {
  return other.sceneObject().layer() == characterLayer && !other.sceneObject().GetComponent<Note>();
}

}  // namespace WriteSong
