#pragma once
// Buttons and rewards.
#include "tools/soundgen/Signal.h"

namespace SoundGen {

Signal AcceptClick();             // a rising two-note tick
Signal BackClick();               // the same tick falling
Signal ResetSweep();              // a quick rewind
Signal CollectItem(int variant);  // 1 to 4: bright pick-up chimes

}  // namespace SoundGen
