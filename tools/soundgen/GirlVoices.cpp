// The girl: a bright voice around 300 Hz. Happy sounds glide up and settle; cross ones fall.
#include "tools/soundgen/Speakers.h"
#include "tools/soundgen/VoiceSounds.h"

namespace SoundGen {

Signal GirlHappyAh(int variant) {
  if (variant == 1) {
    // "Ahh!": an eager lift of the pitch and a happy fall.
    VoiceSettings voice = Utterance(GIRL, 0.62, {{0.0, 1.0}, {0.12, 1.35}, {0.42, 1.15}, {0.62, 0.95}}, 181);
    voice.vowels = {{0.0, Vowel::AE}, {0.1, Vowel::AH}};
    voice.breath = Curve({{0.0, 0.4}, {0.05, 0.05}});
    return RenderVoice(voice);
  }
  // "Ah-ha!": two syllables, the second higher.
  VoiceSettings voice = Utterance(GIRL, 0.58, {{0.0, 1.15}, {0.18, 1.2}, {0.24, 1.5}, {0.58, 1.3}}, 191);
  voice.vowels = {{0.0, Vowel::AH}};
  voice.voicing = Curve({{0.0, 0.0}, {0.03, 1.0}, {0.16, 0.9}, {0.2, 0.12}, {0.25, 1.0}, {0.5, 0.7}, {0.58, 0.0}});
  voice.breath = Curve({{0.0, 0.3}, {0.04, 0.05}, {0.18, 0.05}, {0.21, 0.6}, {0.26, 0.05}});
  return RenderVoice(voice);
}

Signal GirlHappyOoh(int variant) {
  switch (variant) {
    case 1: {
      // "Ooh!" that rises and falls back: pleased surprise.
      VoiceSettings voice = Utterance(GIRL, 0.6, {{0.0, 1.0}, {0.2, 1.4}, {0.6, 1.1}}, 201);
      voice.vowels = {{0.0, Vowel::OOH}, {0.6, Vowel::OH}};
      return RenderVoice(voice);
    }
    case 2: {
      // A long admiring "oooh~" sliding down, with a singer's vibrato.
      VoiceSettings voice = Utterance(GIRL, 0.78, {{0.0, 1.5}, {0.78, 0.95}}, 211);
      voice.vowels = {{0.0, Vowel::OOH}, {0.5, Vowel::OH}};
      voice.vibratoDepth = 0.025;
      voice.voicing = Swell(0.78, 0.05, 0.2);
      return RenderVoice(voice);
    }
    case 3: {
      // A quick rising "ooh?" of delight.
      VoiceSettings voice = Utterance(GIRL, 0.5, {{0.0, 1.0}, {0.4, 1.6}, {0.5, 1.55}}, 221);
      voice.vowels = {{0.0, Vowel::OOH}};
      return RenderVoice(voice);
    }
    default: {
      // "Oo-ooh!": a low note, then a higher one.
      VoiceSettings voice = Utterance(GIRL, 0.66, {{0.0, 1.2}, {0.2, 1.18}, {0.26, 1.55}, {0.66, 1.45}}, 231);
      voice.vowels = {{0.0, Vowel::OOH}, {0.66, Vowel::OH}};
      voice.voicing =
          Curve({{0.0, 0.0}, {0.03, 1.0}, {0.19, 0.8}, {0.23, 0.3}, {0.27, 1.0}, {0.55, 0.75}, {0.66, 0.0}});
      return RenderVoice(voice);
    }
  }
}

Signal GirlMad(int variant) {
  if (variant == 1) {
    // "Hmph!": a closed-mouth hum that ends in a puff of air.
    VoiceSettings voice = Utterance(GIRL, 0.36, {{0.0, 1.05}, {0.22, 0.8}}, 241);
    voice.vowels = {{0.0, Vowel::NN}};
    voice.voicing = Curve({{0.0, 0.0}, {0.02, 1.0}, {0.2, 0.8}, {0.23, 0.0}});
    voice.breath = Curve({{0.0, 0.0}, {0.21, 0.0}, {0.24, 0.9}, {0.36, 0.0}});
    return RenderVoice(voice);
  }
  // "Ugh!": low for her, clipped and a little rasping.
  VoiceSettings voice = Utterance(GIRL, 0.36, {{0.0, 0.9}, {0.36, 0.7}}, 251);
  voice.vowels = {{0.0, Vowel::UH}};
  voice.roughness = 0.35;
  voice.voicing = Curve({{0.0, 0.0}, {0.015, 1.0}, {0.27, 0.9}, {0.33, 0.0}});
  return RenderVoice(voice);
}

Signal GirlNo() {
  // "No!": the "n" hum opening into an "o" that closes towards "u", falling firmly.
  VoiceSettings voice = Utterance(GIRL, 0.48, {{0.0, 1.3}, {0.12, 1.25}, {0.48, 0.88}}, 261);
  voice.vowels = {{0.0, Vowel::NN}, {0.06, Vowel::NN}, {0.13, Vowel::OH}, {0.48, Vowel::OOH}};
  voice.voicing = Curve({{0.0, 0.0}, {0.02, 0.6}, {0.07, 0.6}, {0.12, 1.0}, {0.38, 0.8}, {0.48, 0.0}});
  return RenderVoice(voice);
}

}  // namespace SoundGen
