// The girl: a bright voice around 300 Hz. Happy sounds glide up and settle; cross ones fall.
#include "tools/soundgen/Speakers.h"
#include "tools/soundgen/VoiceSounds.h"

namespace SoundGen {

Signal GirlHappyAh(int variant) {
  if (variant == 1) {
    // "Ahh!": an eager lift of the pitch and a happy fall.
    VoiceSpec spec = Utterance(GIRL, 0.62, {{0.0, 1.0}, {0.12, 1.35}, {0.42, 1.15}, {0.62, 0.95}}, 181);
    spec.vowels = {{0.0, Vowel::AE}, {0.1, Vowel::AH}};
    spec.breath = Curve({{0.0, 0.4}, {0.05, 0.05}});
    return RenderVoice(spec);
  }
  // "Ah-ha!": two syllables, the second higher.
  VoiceSpec spec = Utterance(GIRL, 0.58, {{0.0, 1.15}, {0.18, 1.2}, {0.24, 1.5}, {0.58, 1.3}}, 191);
  spec.vowels = {{0.0, Vowel::AH}};
  spec.voicing = Curve({{0.0, 0.0}, {0.03, 1.0}, {0.16, 0.9}, {0.2, 0.12}, {0.25, 1.0}, {0.5, 0.7},
                        {0.58, 0.0}});
  spec.breath = Curve({{0.0, 0.3}, {0.04, 0.05}, {0.18, 0.05}, {0.21, 0.6}, {0.26, 0.05}});
  return RenderVoice(spec);
}

Signal GirlHappyOoh(int variant) {
  switch (variant) {
    case 1: {
      // "Ooh!" that rises and falls back: pleased surprise.
      VoiceSpec spec = Utterance(GIRL, 0.6, {{0.0, 1.0}, {0.2, 1.4}, {0.6, 1.1}}, 201);
      spec.vowels = {{0.0, Vowel::OOH}, {0.6, Vowel::OH}};
      return RenderVoice(spec);
    }
    case 2: {
      // A long admiring "oooh~" sliding down, with a singer's vibrato.
      VoiceSpec spec = Utterance(GIRL, 0.78, {{0.0, 1.5}, {0.78, 0.95}}, 211);
      spec.vowels = {{0.0, Vowel::OOH}, {0.5, Vowel::OH}};
      spec.vibratoDepth = 0.025;
      spec.voicing = Swell(0.78, 0.05, 0.2);
      return RenderVoice(spec);
    }
    case 3: {
      // A quick rising "ooh?" of delight.
      VoiceSpec spec = Utterance(GIRL, 0.5, {{0.0, 1.0}, {0.4, 1.6}, {0.5, 1.55}}, 221);
      spec.vowels = {{0.0, Vowel::OOH}};
      return RenderVoice(spec);
    }
    default: {
      // "Oo-ooh!": a low note, then a higher one.
      VoiceSpec spec = Utterance(GIRL, 0.66, {{0.0, 1.2}, {0.2, 1.18}, {0.26, 1.55}, {0.66, 1.45}}, 231);
      spec.vowels = {{0.0, Vowel::OOH}, {0.66, Vowel::OH}};
      spec.voicing = Curve({{0.0, 0.0}, {0.03, 1.0}, {0.19, 0.8}, {0.23, 0.3}, {0.27, 1.0}, {0.55, 0.75},
                            {0.66, 0.0}});
      return RenderVoice(spec);
    }
  }
}

Signal GirlMad(int variant) {
  if (variant == 1) {
    // "Hmph!": a closed-mouth hum that ends in a puff of air.
    VoiceSpec spec = Utterance(GIRL, 0.36, {{0.0, 1.05}, {0.22, 0.8}}, 241);
    spec.vowels = {{0.0, Vowel::NN}};
    spec.voicing = Curve({{0.0, 0.0}, {0.02, 1.0}, {0.2, 0.8}, {0.23, 0.0}});
    spec.breath = Curve({{0.0, 0.0}, {0.21, 0.0}, {0.24, 0.9}, {0.36, 0.0}});
    return RenderVoice(spec);
  }
  // "Ugh!": low for her, clipped and a little rasping.
  VoiceSpec spec = Utterance(GIRL, 0.36, {{0.0, 0.9}, {0.36, 0.7}}, 251);
  spec.vowels = {{0.0, Vowel::UH}};
  spec.roughness = 0.35;
  spec.voicing = Curve({{0.0, 0.0}, {0.015, 1.0}, {0.27, 0.9}, {0.33, 0.0}});
  return RenderVoice(spec);
}

Signal GirlNo() {
  // "No!": the "n" hum opening into an "o" that closes towards "u", falling firmly.
  VoiceSpec spec = Utterance(GIRL, 0.48, {{0.0, 1.3}, {0.12, 1.25}, {0.48, 0.88}}, 261);
  spec.vowels = {{0.0, Vowel::NN}, {0.06, Vowel::NN}, {0.13, Vowel::OH}, {0.48, Vowel::OOH}};
  spec.voicing = Curve({{0.0, 0.0}, {0.02, 0.6}, {0.07, 0.6}, {0.12, 1.0}, {0.38, 0.8}, {0.48, 0.0}});
  return RenderVoice(spec);
}

}  // namespace SoundGen
