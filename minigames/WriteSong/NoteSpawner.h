#pragma once
// The head of the note track: its notes wait inactive below it and are let out one at a time,
// each exactly once; the track's direction is the spawner's own (notes run along their −z).
#include <cstdint>
#include <vector>

#include "minigames/WriteSong/GameItem.h"

namespace WriteSong {

class Note;

class NoteSpawner final : public GameItem {
  OSTRAK_OBJECT(NoteSpawner)

 public:
  // Half the width of the track.
  float range = 1;
  // Units per second along the track.
  float speed = 1;
  // Seconds between two notes let out.
  float timeSpawn = 0.5f;
  std::vector<engine::Ref<Note>> notes;
  std::int32_t notesCount = 0;
  std::int32_t notesSpawned = 0;
  float ticker = 0;

  void BeginGame() override;
  void UpdateGame(float dt) override;
};

}  // namespace WriteSong
