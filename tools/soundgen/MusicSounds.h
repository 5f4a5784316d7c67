#pragma once
// Tunes: the background music, the serenade loop, the sound logo and the result jingles.
#include "tools/soundgen/Signal.h"

namespace SoundGen {

Signal BackgroundTune();        // about 37 s, loops seamlessly
Signal SerenadeLoop();          // a man humming "la la" to a ukulele, loops seamlessly
Signal SonicBrand();            // the logo chime under the splash
Signal LevelCompletedJingle();  // short fanfare
Signal LevelFailedJingle();     // friendly "wah wah wah waaah"

}  // namespace SoundGen
