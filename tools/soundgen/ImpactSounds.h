#pragma once
// Hits, crashes and thuds.
#include "tools/soundgen/Signal.h"

namespace SoundGen {

Signal HardImpact(int variant);  // 1 to 3: knocks and smashes of a fall or a hit
Signal HeavyCrash();             // a car crash or a saucer blowing up
Signal SoftImpact();             // a muffled cushioned thud
Signal Punch();                  // a slap or a punch landing
Signal Squish();                 // something wet and squashy
Signal Thumps();                 // three soft thumps in a row

}  // namespace SoundGen
