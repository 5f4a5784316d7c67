/*
 * Encodes signals with EncodeWav and reads the bytes back with ParseWav, so the header and the
 * samples are checked without touching the disk. A parse that fails ends the test with the
 * parser's own message.
 */
#include <gtest/gtest.h>

#include "tools/soundgen/WavFile.h"
#include "tools/soundgen/WavWriter.h"

namespace {

using SoundGen::EncodeWav;
using SoundGen::Signal;

TEST(SoundGenWavWriter, WritesA16BitMonoPcmHeaderThatDescribesTheData) {
  const std::vector<std::uint8_t> bytes = EncodeWav(Signal(441, 0.25f));
  // 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data chunk header make 44; each
  // sample adds 2.
  ASSERT_EQ(bytes.size(), 44u + 441u * 2u);
  const auto read = ParseWav(bytes);
  ASSERT_TRUE(read) << read.error();
  const WavFile& wav = *read;
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.sampleRate, 44100u);
  EXPECT_EQ(wav.byteRate, 88200u);
  EXPECT_EQ(wav.blockAlign, 2);
  EXPECT_EQ(wav.bitsPerSample, 16);
  EXPECT_EQ(wav.samples.size(), 441u);
  EXPECT_DOUBLE_EQ(wav.Seconds(), 0.01);
}

TEST(SoundGenWavWriter, RoundsSamplesAndHoldsOverflowAtFullScaleInsteadOfWrapping) {
  struct Case {
    float in;
    std::int16_t out;
  };
  // Full scale is 32767 both ways, so -1 gives -32767 and not -32768. 0.5 * 32767 = 16383.5 rounds
  // away from zero to 16384.
  const Case cases[] = {{0.0f, 0},       {0.5f, 16384}, {-0.5f, -16384}, {1.0f, 32767},
                        {-1.0f, -32767}, {1.7f, 32767}, {-3.0f, -32767}, {1.0f / 32767.0f, 1}};
  Signal signal;
  for (const Case& c : cases) {
    signal.push_back(c.in);
  }
  const auto read = ParseWav(EncodeWav(signal));
  ASSERT_TRUE(read) << read.error();
  const WavFile& wav = *read;
  ASSERT_EQ(wav.samples.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(wav.samples[i], cases[i].out) << "input " << cases[i].in;
  }
}

TEST(SoundGenWavWriter, AnEmptySoundIsStillAWellFormedFile) {
  const auto read = ParseWav(EncodeWav({}));
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(read->samples.empty());
}

}  // namespace
