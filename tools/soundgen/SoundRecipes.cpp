/*
 * Ties each sound identifier to the function that synthesises it, and turns a table row into a
 * finished signal. A caller walks the rows from SoundRecipes and hands one to RenderSound, which
 * calls the row's function and passes the raw result, with the row's loop flag and peak, to
 * FinishSound. The table holds only function pointers, so nothing is synthesised until RenderSound
 * runs.
 */
#include "tools/soundgen/SoundRecipes.h"

#include <array>

#include "tools/soundgen/ImpactSounds.h"
#include "tools/soundgen/InterfaceSounds.h"
#include "tools/soundgen/MotionSounds.h"
#include "tools/soundgen/MusicSounds.h"
#include "tools/soundgen/VoiceSounds.h"

namespace SoundGen {
namespace {

// Both fades are in seconds: 0.002 is about 88 samples at 44100 Hz, short enough to keep a hit's
// attack, and 0.02 is 882.
constexpr double ONE_SHOT_FADE_IN = 0.002;
constexpr double ONE_SHOT_FADE_OUT = 0.02;

// Loud hits and voices near full scale, interface ticks and music well below it, so the game's
// mixer starts from sensible relative levels.
constexpr float LOUD = 0.89f;
// About 2.5 dB below full scale, where LOUD is 1 dB below and QUIET 4.4.
constexpr float MEDIUM = 0.75f;
constexpr float QUIET = 0.6f;

constexpr SoundType SFX = SoundType::SFX;

// A row's position equals its id, 0 to 46. The size must grow with each new row: too small fails
// to compile, too large leaves a last row with a null function. Recipes with variants are wrapped
// in captureless lambdas, which convert to the plain function pointer a row holds. The loop flag
// has to match how the function renders: rows 1 and 45 are the ones whose arrangements wrap their
// tails.
const std::array<SoundRecipe, 47> RECIPES{{
    {0, "SFX_SONIC_BRAND", SFX, false, LOUD, SonicBrand},
    {1, "BGM", SoundType::MUSIC, true, QUIET, BackgroundTune},
    {2, "SFX_IMPACT_HARD_1", SFX, false, LOUD, [] { return HardImpact(1); }},
    {3, "SFX_IMPACT_HARD_2", SFX, false, LOUD, [] { return HardImpact(2); }},
    {4, "SFX_IMPACT_HARD_3", SFX, false, LOUD, [] { return HardImpact(3); }},
    {5, "SFX_COLLECT_ITEM_1", SFX, false, MEDIUM, [] { return CollectItem(1); }},
    {6, "SFX_COLLECT_ITEM_2", SFX, false, MEDIUM, [] { return CollectItem(2); }},
    {7, "SFX_COLLECT_ITEM_3", SFX, false, MEDIUM, [] { return CollectItem(3); }},
    {8, "SFX_COLLECT_ITEM_4", SFX, false, MEDIUM, [] { return CollectItem(4); }},
    {9, "SFX_LEVEL_COMPLETED", SFX, false, LOUD, LevelCompletedJingle},
    {10, "SFX_CHEER", SFX, false, LOUD, CrowdCheer},
    {11, "SFX_THUMPS", SFX, false, LOUD, Thumps},
    {12, "SFX_LEVEL_FAILED", SFX, false, LOUD, LevelFailedJingle},
    {13, "UI_ACCEPT", SFX, false, QUIET, AcceptClick},
    {14, "UI_BACK", SFX, false, QUIET, BackClick},
    {15, "UI_RESET", SFX, false, QUIET, ResetSweep},
    {16, "SFX_IMPACT_SOFT", SFX, false, MEDIUM, SoftImpact},
    {17, "SFX_CUPID_ARROW", SFX, false, MEDIUM, ArrowShot},
    {18, "SFX_GIRL_HAPPY_AH_1", SFX, false, LOUD, [] { return GirlHappyAh(1); }},
    {19, "SFX_GIRL_HAPPY_AH_2", SFX, false, LOUD, [] { return GirlHappyAh(2); }},
    {20, "SFX_GIRL_HAPPY_OOH_1", SFX, false, LOUD, [] { return GirlHappyOoh(1); }},
    {21, "SFX_GIRL_HAPPY_OOH_2", SFX, false, LOUD, [] { return GirlHappyOoh(2); }},
    {22, "SFX_GIRL_HAPPY_OOH_3", SFX, false, LOUD, [] { return GirlHappyOoh(3); }},
    {23, "SFX_GIRL_HAPPY_OOH_4", SFX, false, LOUD, [] { return GirlHappyOoh(4); }},
    {24, "SFX_GIRL_MAD_1", SFX, false, LOUD, [] { return GirlMad(1); }},
    {25, "SFX_GIRL_MAD_2", SFX, false, LOUD, [] { return GirlMad(2); }},
    {26, "SFX_GIRL_NO", SFX, false, LOUD, GirlNo},
    {27, "SFX_IMPACT_HARD_NEW", SFX, false, LOUD, HeavyCrash},
    {28, "SFX_IMPACT_PUNCH", SFX, false, LOUD, Punch},
    {29, "SFX_IMPACT_SQUISHY", SFX, false, MEDIUM, Squish},
    {30, "SFX_MAN_AHH_1", SFX, false, LOUD, ManAhh},
    {31, "SFX_MAN_HAPPY_1", SFX, false, LOUD, ManHappy},
    {32, "SFX_MAN_SAD_1", SFX, false, LOUD, [] { return ManSad(1); }},
    {33, "SFX_MAN_SAD_2", SFX, false, LOUD, [] { return ManSad(2); }},
    {34, "SFX_MAN_WOO", SFX, false, LOUD, ManWoo},
    {35, "SFX_MAN_WOO_HOO", SFX, false, LOUD, ManWooHoo},
    {36, "SFX_POP_BUBBLE", SFX, false, MEDIUM, BubblePop},
    {37, "SFX_THIEF_HURT_1", SFX, false, LOUD, [] { return ThiefHurt(1); }},
    {38, "SFX_THIEF_HURT_2", SFX, false, LOUD, [] { return ThiefHurt(2); }},
    {39, "SFX_THIEF_LAUGH_1", SFX, false, LOUD, [] { return ThiefLaugh(1); }},
    {40, "SFX_THIEF_LAUGH_2", SFX, false, LOUD, [] { return ThiefLaugh(2); }},
    {41, "SFX_THIEF_THROW", SFX, false, LOUD, ThiefThrow},
    {42, "SFX_WHOOSH_1", SFX, false, MEDIUM, [] { return Whoosh(1); }},
    {43, "SFX_WHOOSH_2", SFX, false, MEDIUM, [] { return Whoosh(2); }},
    {44, "SFX_WHOOSH_SMALL_1", SFX, false, MEDIUM, SmallWhoosh},
    {45, "AMB_SING", SoundType::AMBIENCE, true, MEDIUM, SerenadeLoop},
    {46, "SFX_OUCH", SFX, false, LOUD, ManOuch},
}};

}  // namespace

std::span<const SoundRecipe> SoundRecipes() { return RECIPES; }

const char* SoundTypeName(SoundType type) {
  switch (type) {
    case SoundType::MUSIC:
      return "MUSIC";
    case SoundType::SFX:
      return "SFX";
    case SoundType::AMBIENCE:
      return "AMBIENCE";
  }
  // Reached only by a value outside the enumeration, which is then named as an effect.
  return "SFX";
}

Signal RenderSound(const SoundRecipe& recipe) { return FinishSound(recipe.synthesise(), recipe.loop, recipe.peak); }

Signal FinishSound(Signal sound, bool loop, float peak) {
  if (!loop) {
    FadeEdges(sound, ONE_SHOT_FADE_IN, ONE_SHOT_FADE_OUT);
  }
  // Scaling comes after the fades because they may lower the loudest sample; the other way round,
  // a sound loudest in its last 20 ms would miss its peak.
  ScaleToPeak(sound, peak);
  return sound;
}

}  // namespace SoundGen
