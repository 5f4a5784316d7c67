#pragma once
// The place on the track where a tap catches a note: it keeps the notes inside it in the order they
// came in, and a hit sends the first of them to the man's notepad.
#include <cstdint>
#include <deque>

#include "engine/physics/CollisionListener.h"
#include "minigames/WriteSong/GameItem.h"

namespace WriteSong {

class Note;

class TriggerZone final : public GameItem, public engine::physics::CollisionListener {
  OSTRAK_OBJECT(TriggerZone)

 public:
  std::deque<engine::Ref<Note>> notesQueue;
  std::int32_t characterLayer = -1;

  void Awake() override;
  void BeginGame() override;
  void OnTriggerEnter(engine::physics::Collider& other) override;
  void OnTriggerExit(engine::physics::Collider& other) override;

  // A tap: the oldest note in the zone, if any, flies off.
  void CheckHit();

 private:
  Note* NoteOf(engine::physics::Collider& other) const;
};

}  // namespace WriteSong
