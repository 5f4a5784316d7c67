#pragma once
// Every sound of the game, one recipe per sound identifier, in identifier order.
#include <span>

#include "tools/soundgen/Signal.h"

namespace SoundGen {

// Numbered as the game's sound system numbers its kinds of player.
enum class SoundType { MUSIC = 0, SFX = 1, AMBIENCE = 2 };

struct SoundRecipe {
  int id;            // the game's sound identifier: the index into its clip table
  const char* name;  // the identifier's name, which is also the file's name
  SoundType type;
  bool loop;
  float peak;  // loudest sample of the finished sound, below full scale
  Signal (*synthesise)();
};

std::span<const SoundRecipe> SoundRecipes();

const char* SoundTypeName(SoundType type);

// The sound as it goes into its file: a one-shot gets short fades against clicks, a loop is left
// untouched at its ends so it joins itself; both are brought to the recipe's peak.
Signal RenderSound(const SoundRecipe& recipe);
// The same finish for any synthesised sound.
Signal FinishSound(Signal sound, bool loop, float peak);

}  // namespace SoundGen
