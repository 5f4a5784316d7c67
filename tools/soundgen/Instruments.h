#pragma once
// The instruments of the music, the jingles and the sound logo. Each plays one note.
#include "tools/soundgen/Sequencer.h"

namespace SoundGen {

Signal Bell(const NoteEvent& note);       // glassy chime, rings about a second
Signal Marimba(const NoteEvent& note);    // soft wooden mallet, short
Signal Flute(const NoteEvent& note);      // breathy sine lead with a late vibrato
Signal Bass(const NoteEvent& note);       // round plucked bass
Signal Ukulele(const NoteEvent& note);    // nylon string pluck
Signal Pad(const NoteEvent& note);        // slow warm chord bed
Signal MutedHorn(const NoteEvent& note);  // plunger-muted brass "wah"
Signal ChipLead(const NoteEvent& note);   // soft square lead for bright blips
Signal Kick(const NoteEvent& note);       // gentle low drum
Signal Shaker(const NoteEvent& note);     // light high rattle
Signal Sparkle(const NoteEvent& note);    // a glint of very high partials

}  // namespace SoundGen
