#pragma once
// Voices of the characters: wordless vowels, exclamations, laughs, and a cheering crowd.
#include "tools/soundgen/Signal.h"

namespace SoundGen {

Signal GirlHappyAh(int variant);   // 1 or 2: a delighted "ahh!"
Signal GirlHappyOoh(int variant);  // 1 to 4: an admiring "ooh!"
Signal GirlMad(int variant);       // 1 "hmph!", 2 "ugh!"
Signal GirlNo();                   // "no!"

Signal ManAhh();             // a contented "ahh"
Signal ManHappy();           // "yeah!"
Signal ManSad(int variant);  // 1 "aww...", 2 "oh no..."
Signal ManWoo();             // "woo!"
Signal ManWooHoo();          // "woo-hoo!"
Signal ManOuch();            // "ouch!"

Signal ThiefHurt(int variant);   // 1 "oof!", 2 "argh!"
Signal ThiefLaugh(int variant);  // 1 a sly "heh heh heh", 2 a villain's "mwa-ha-ha-ha"
Signal ThiefThrow();             // an effort grunt and a throw

Signal CrowdCheer();  // a small crowd cheering with applause

}  // namespace SoundGen
