#pragma once
// Things moving through the air, shot or popping.
#include "tools/soundgen/Signal.h"

namespace SoundGen {

Signal Whoosh(int variant);  // 1 or 2: a swing through the air
Signal SmallWhoosh();        // a quick light flick
Signal ArrowShot();          // a bow twang and a flying arrow
Signal BubblePop();          // a round "bloop"

}  // namespace SoundGen
