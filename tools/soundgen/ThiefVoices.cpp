// The thief: a low gravelly voice around 96 Hz.
#include "tools/soundgen/MotionSounds.h"
#include "tools/soundgen/Speakers.h"
#include "tools/soundgen/VoiceSounds.h"

namespace SoundGen {

Signal ThiefHurt(int variant) {
  if (variant == 1) {
    // "Oof!": winded, ending in a breath pushed out through the lips.
    VoiceSettings voice = Utterance(THIEF, 0.34, {{0.0, 1.35}, {0.24, 0.9}}, 371);
    voice.vowels = {{0.0, Vowel::UH}, {0.2, Vowel::OOH}};
    voice.voicing = Curve({{0.0, 0.0}, {0.01, 1.0}, {0.18, 0.8}, {0.24, 0.0}});
    voice.breath = Curve({{0.0, 0.3}, {0.03, 0.05}, {0.2, 0.1}, {0.24, 0.6}, {0.34, 0.0}});
    return RenderVoice(voice);
  }
  // "Argh!": wide open and rasping.
  VoiceSettings voice = Utterance(THIEF, 0.42, {{0.0, 1.5}, {0.1, 1.6}, {0.42, 1.0}}, 381);
  voice.vowels = {{0.0, Vowel::AH}, {0.42, Vowel::AW}};
  voice.roughness = 0.7;
  return RenderVoice(voice);
}

Signal ThiefLaugh(int variant) {
  if (variant == 1) {
    // A sly "heh heh heh heh", quick and sinking.
    return SyllableTrain(THIEF, Vowel::EH, {{0.04, 0.1, 1.35}, {0.19, 0.1, 1.3}, {0.34, 0.1, 1.22}, {0.49, 0.14, 1.12}},
                         391);
  }
  // A villain's "mwa-ha-ha-ha": a hummed run-up, then big open laughs stepping down.
  VoiceSettings intro = Utterance(THIEF, 0.3, {{0.0, 1.1}, {0.3, 1.45}}, 401);
  intro.vowels = {{0.0, Vowel::NN}, {0.08, Vowel::OOH}, {0.16, Vowel::AH}};
  Signal out = RenderVoice(intro);
  MixInto(out,
          SyllableTrain(THIEF, Vowel::AH,
                        {{0.05, 0.14, 1.5}, {0.25, 0.14, 1.38}, {0.45, 0.14, 1.26}, {0.65, 0.3, 1.12}}, 402),
          0.28);
  return out;
}

Signal ThiefThrow() {
  // "Hup!" with the throw swishing away after it.
  VoiceSettings grunt = Utterance(THIEF, 0.17, {{0.0, 1.25}, {0.17, 1.05}}, 411);
  grunt.vowels = {{0.0, Vowel::UH}};
  grunt.voicing = Curve({{0.0, 0.0}, {0.03, 0.3}, {0.045, 1.0}, {0.13, 0.8}, {0.15, 0.0}});
  grunt.breath = Curve({{0.0, 0.0}, {0.01, 0.8}, {0.04, 0.3}, {0.06, 0.0}});
  Signal out = RenderVoice(grunt);
  MixInto(out, SmallWhoosh(), 0.1, 0.6f);
  return out;
}

}  // namespace SoundGen
