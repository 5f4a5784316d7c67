#include "minigames/WriteSong/NoteSpawner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "minigames/WriteSong/Game.h"
#include "minigames/WriteSong/Note.h"

namespace WriteSong {

OSTRAK_REGISTER(NoteSpawner, "WriteSong.NoteSpawner") {
  type.Base<GameItem>();
  type.Field("range", &NoteSpawner::range);
  type.Field("speed", &NoteSpawner::speed);
  type.Field("timeSpawn", &NoteSpawner::timeSpawn);
}

void NoteSpawner::BeginGame() {
  GameItem::BeginGame();
  notes.clear();
  for (Note* note : sceneObject().GetComponentsInChildren<Note>(true)) {
    note->speed = speed;
    note->limitVertical = range;
    notes.emplace_back(note);
    if (Game* owner = game.get()) owner->AddObject(note);
  }
  notesCount = static_cast<std::int32_t>(notes.size());
  notesSpawned = 0;
  ticker = 0;
}

void NoteSpawner::UpdateGame(float dt) {
  GameItem::UpdateGame(dt);
  if (notesSpawned >= notesCount) return;
  if (ticker < timeSpawn) ticker += dt;
  // Reaching the interval exactly counts: otherwise a ticker that lands on it would stop growing
  // and no further note would ever come out.
  if (ticker < timeSpawn) return;
  ticker -= timeSpawn;
  if (Note* note = notes[static_cast<size_t>(notesSpawned)].get()) note->Activate();
  ++notesSpawned;
}

}  // namespace WriteSong
