#include <gtest/gtest.h>

#include "tools/soundgen/Sequencer.h"

namespace {

using namespace SoundGen;

// An instrument that is a steady level for one beat's worth of samples at 60 BPM, to see where
// the sequencer puts it.
Signal Block(const NoteEvent&) { return Signal(SAMPLE_RATE, 0.5f); }

TEST(SoundGenSequencer, ALoopFoldsATailThatRingsPastTheEndBackOntoItsStart) {
  // Four beats of a second each; the note on the last half beat rings a whole second.
  const Signal loop = RenderArrangement(
      {.beatsPerMinute = 60.0, .lengthBeats = 4.0, .loop = true, .parts = {{Block, {{3.5, 1.0, 60}}}}});
  ASSERT_EQ(loop.size(), 4u * SAMPLE_RATE);
  EXPECT_FLOAT_EQ(loop.back(), 0.5f);
  EXPECT_FLOAT_EQ(loop.front(), 0.5f);  // the second half of the note
  EXPECT_FLOAT_EQ(loop[SAMPLE_RATE / 2 - 1], 0.5f);
  EXPECT_FLOAT_EQ(loop[SAMPLE_RATE / 2], 0.0f);  // and nothing after it
  EXPECT_FLOAT_EQ(loop[3 * SAMPLE_RATE + SAMPLE_RATE / 2 - 1], 0.0f);
}

TEST(SoundGenSequencer, AOneShotLastsUntilItsLastNoteHasRungOut) {
  const Signal once = RenderArrangement(
      {.beatsPerMinute = 120.0, .loop = false, .parts = {{Block, {{0.0, 1.0, 60}, {3.0, 1.0, 64}}, 2.0f}}});
  // The second note starts at 1.5 s and lasts a second.
  ASSERT_EQ(once.size(), SAMPLE_RATE * 5u / 2u);
  EXPECT_FLOAT_EQ(once.front(), 1.0f);
  EXPECT_FLOAT_EQ(once[SAMPLE_RATE + 10], 0.0f);
  EXPECT_FLOAT_EQ(once.back(), 1.0f);
}

TEST(SoundGenSequencer, KeysAreTunedToConcertPitch) {
  EXPECT_DOUBLE_EQ(KeyToFrequency(69), 440.0);
  EXPECT_DOUBLE_EQ(KeyToFrequency(81), 880.0);
  EXPECT_NEAR(KeyToFrequency(60), 261.6256, 1e-3);
}

}  // namespace
