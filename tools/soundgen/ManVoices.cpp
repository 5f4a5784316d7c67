// The hero: a warm voice around 120 Hz.
#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Speakers.h"
#include "tools/soundgen/VoiceSounds.h"

namespace SoundGen {

Signal ManAhh() {
  // A contented "ahh", like after the first sip of something good.
  VoiceSettings voice = Utterance(MAN, 0.78, {{0.0, 1.0}, {0.15, 1.22}, {0.78, 0.9}}, 301);
  voice.vowels = {{0.0, Vowel::AH}};
  voice.breath = Curve({{0.0, 0.5}, {0.06, 0.05}, {0.6, 0.05}, {0.78, 0.2}});
  voice.voicing = Swell(0.78, 0.05, 0.2);
  return RenderVoice(voice);
}

Signal ManHappy() {
  // "Yeah!": from "ee" through "eh" to "uh", pitched up with joy.
  VoiceSettings voice = Utterance(MAN, 0.56, {{0.0, 1.15}, {0.16, 1.5}, {0.56, 1.2}}, 311);
  voice.vowels = {{0.0, Vowel::EE}, {0.06, Vowel::EE}, {0.18, Vowel::EH}, {0.4, Vowel::UH}};
  return RenderVoice(voice);
}

Signal ManSad(int variant) {
  if (variant == 1) {
    // "Aww...": a long sinking sigh.
    VoiceSettings voice = Utterance(MAN, 0.95, {{0.0, 1.15}, {0.95, 0.74}}, 321);
    voice.vowels = {{0.0, Vowel::AW}};
    voice.breathiness = 0.1;
    voice.vibratoDepth = 0.02;
    voice.vibratoRate = 4.0;
    voice.voicing = Swell(0.95, 0.06, 0.3);
    return RenderVoice(voice);
  }
  // "Oh no...": two falling syllables.
  VoiceSettings voice = Utterance(MAN, 0.92, {{0.0, 1.12}, {0.3, 1.0}, {0.36, 1.02}, {0.92, 0.72}}, 331);
  voice.vowels = {{0.0, Vowel::OH}, {0.3, Vowel::OH},  {0.34, Vowel::NN},
                  {0.4, Vowel::NN}, {0.48, Vowel::OH}, {0.92, Vowel::OOH}};
  voice.breathiness = 0.08;
  voice.voicing =
      Curve({{0.0, 0.0}, {0.04, 1.0}, {0.28, 0.85}, {0.34, 0.5}, {0.42, 0.6}, {0.5, 0.9}, {0.7, 0.6}, {0.92, 0.0}});
  return RenderVoice(voice);
}

Signal ManWoo() {
  // "Woo!": lips rounded, the pitch leaping up.
  VoiceSettings voice = Utterance(MAN, 0.62, {{0.0, 1.0}, {0.32, 1.9}, {0.62, 1.78}}, 341);
  voice.vowels = {{0.0, Vowel::OOH}};
  voice.voicing = Curve({{0.0, 0.0}, {0.08, 0.7}, {0.2, 1.0}, {0.5, 0.9}, {0.62, 0.0}});
  return RenderVoice(voice);
}

Signal ManWooHoo() {
  // "Woo-hoo!": a rising "woo", a breath, and a higher "hoo".
  VoiceSettings voice = Utterance(MAN, 0.95, {{0.0, 1.25}, {0.34, 1.6}, {0.42, 1.85}, {0.62, 2.1}, {0.95, 1.8}}, 351);
  voice.vowels = {{0.0, Vowel::OOH}, {0.3, Vowel::OH}, {0.42, Vowel::OOH}};
  voice.voicing =
      Curve({{0.0, 0.0}, {0.06, 0.8}, {0.15, 1.0}, {0.33, 0.8}, {0.38, 0.05}, {0.44, 1.0}, {0.8, 0.85}, {0.95, 0.0}});
  voice.breath = Curve({{0.0, 0.0}, {0.35, 0.0}, {0.38, 0.7}, {0.44, 0.05}});
  return RenderVoice(voice);
}

Signal ManOuch() {
  // "Ouch!": "ah" snapping shut to "u", then the hiss of "ch".
  VoiceSettings voice = Utterance(MAN, 0.36, {{0.0, 1.55}, {0.3, 1.1}}, 361);
  voice.vowels = {{0.0, Vowel::AH}, {0.08, Vowel::AH}, {0.26, Vowel::OOH}};
  voice.voicing = Curve({{0.0, 0.0}, {0.012, 1.0}, {0.24, 0.85}, {0.3, 0.0}});
  Signal out = RenderVoice(voice);
  Signal hiss = Filtered(WhiteNoise(0.13, 362), FilterMode::BAND_PASS, 3400.0, 1.2);
  ApplyGain(hiss, Curve({{0.0, 0.0}, {0.015, 1.0}, {0.07, 0.6}, {0.13, 0.0}}));
  MixInto(out, hiss, 0.29, 0.35f);
  return out;
}

}  // namespace SoundGen
