/*
 * Settles the seed and opens the recording. StartSession first refuses to record over the script
 * being replayed, because opening the recording truncates its file, then stores the chosen seed in
 * options and opens the recording with it.
 */
#include "engine/app/SessionStart.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "engine/app/SessionRecorder.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

bool NameTheSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // Equal strings match even if no such file exists; equivalent also catches two spellings of one
  // file, and given an error code it returns false where it would otherwise throw.
  return a == b || std::filesystem::equivalent(a, b, error);
}

Status SettleSessionSeed(CommandLine& options) {
  if (!options.inputScript.empty()) {
    const auto script = InputScript::Load(options.inputScript);
    if (!script) return Status::Fail(script.error());
    if (const auto& recorded = script->seed()) {
      if (!options.seed)
        options.seed = *recorded;
      else if (*options.seed != *recorded)
        LogSink::Write(LogSeverity::Warning, "--seed " + std::to_string(*options.seed) + " differs from the seed " +
                                                 std::to_string(*recorded) + " " + options.inputScript +
                                                 " was recorded with; the replay uses --seed");
    }
  }
  if (!options.seed && !options.recordFile.empty()) {
    std::random_device device;
    // One draw fills the upper 32 bits and the other the lower 32.
    options.seed = static_cast<uint64_t>(device()) << 32 | device();
  }
  return Status::Ok();
}

}  // namespace

Status StartSession(CommandLine& options) {
  if (!options.recordFile.empty() && !options.inputScript.empty() &&
      NameTheSameFile(options.recordFile, options.inputScript))
    return Status::Fail("--record " + options.recordFile + " would overwrite the --input-script it replays");
  if (const Status seeded = SettleSessionSeed(options); !seeded) return seeded;
  // The 0 is never written: when recording, the seed is set by now, and an empty path makes Open
  // return before using it.
  return SessionRecorder::Open(options.recordFile, options.seed.value_or(0));
}

}  // namespace engine
