#pragma once
// What --record and --input-script settle before anything runs: the seed, and the recording.
#include "engine/app/CommandLine.h"
#include "engine/core/Expected.h"

namespace engine {

// Settles options.seed: --seed when given (a replayed recording that names another seed is told
// with a warning), else the seed of the recording replayed, else, when recording, a fresh one, so
// the recording can name it. Then opens the --record file. Fails when the script cannot be read,
// names the file being recorded, or the recording cannot be written.
Status StartSession(CommandLine& options);

}  // namespace engine
