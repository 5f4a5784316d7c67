/*
 * Keeps a first-in, first-out queue of the notes inside the zone and turns a tap into a flight of
 * the oldest one. Trigger entries append to the queue; a note leaves it either by running out of
 * the zone or by being hit in CheckHit. The flight's end is reported to the Game through a
 * callback handed to the note.
 */
#include "minigames/WriteSong/TriggerZone.h"

#include "audio/SoundSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/physics/Collider.h"
#include "minigames/WriteSong/Game.h"
#include "minigames/WriteSong/Guy.h"
#include "minigames/WriteSong/Note.h"

namespace WriteSong {

OSTRAK_REGISTER(TriggerZone, "WriteSong.TriggerZone") { type.Base<GameItem>(); }

void TriggerZone::Awake() { characterLayer = engine::Layers::NameToLayer("Character"); }

void TriggerZone::BeginGame() {
  GameItem::BeginGame();
  notesQueue.clear();
}

Note* TriggerZone::NoteOf(engine::physics::Collider& other) const {
  if (other.sceneObject().layer() != characterLayer) return nullptr;
  return other.sceneObject().GetComponent<Note>();
}

void TriggerZone::OnTriggerEnter(engine::physics::Collider& other) {
  Note* note = NoteOf(other);
  if (!note) return;
  Game* owner = game.get();
  if (owner && owner->TriggerTutorial()) {
    // The hand points at the zone: the stopped note is brought to its depth to sit under it.
    glm::vec3 position = note->transform().position();
    position.z = transform().position().z;
    note->transform().SetPosition(position);
  }
  notesQueue.emplace_back(note);
}

void TriggerZone::OnTriggerExit(engine::physics::Collider& other) {
  Note* note = NoteOf(other);
  // A flying note was already taken out by CheckHit, so its exit must not cost another note its
  // place. Otherwise the front is dropped without a search, which relies on notes leaving in the
  // order they came in.
  if (!note || note->IsFlying() || notesQueue.empty()) return;
  notesQueue.pop_front();
}

void TriggerZone::CheckHit() {
  while (!notesQueue.empty()) {
    const engine::Ref<Note> note = notesQueue.front();
    notesQueue.pop_front();
    // A note destroyed with its level leaves an empty place; the next one is the head then.
    if (!note) continue;
    if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(SoundIDs::SFX_POP_BUBBLE);
    Game* owner = game.get();
    engine::Transform* destination = owner && owner->guy ? owner->guy->notePoint.get() : nullptr;
    // The callback runs half a second later, so it holds a Ref and checks it instead of keeping
    // the raw pointer.
    const engine::Ref<Game> host(owner);
    // Without a notepad the note flies to its own place: it stands still for the flight time and
    // still reports its arrival.
    note->FlyTo(destination ? destination : &note->transform(), [host] {
      if (Game* current = host.get()) current->OnNoteReachTarget();
    });
    return;
  }
}

}  // namespace WriteSong
