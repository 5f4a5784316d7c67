// The WAV decoder and the .wav asset loader.
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Assets.h"
#include "support/SinkCapture.h"
#include "support/TempFolder.h"

namespace engine::audio {
namespace {

// What a test file's format chunk says. The defaults describe a valid 16-bit mono PCM file at 8000
// Hz, so a test names only the fields it changes. Tag 1 is integer PCM and tag 3 is float.
struct WavShape {
  uint16_t tag = 1;
  uint16_t channels = 1;
  uint32_t frequency = 8000;
  uint16_t bits = 16;
  int blockAlign = -1;  // -1: the consistent value
  bool extensible = false;
};

// WAV numbers are little-endian; shifting out the low byte first gives that order on every host.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Writes one RIFF chunk: id, size, body. The id must have at least four characters, as exactly
// four are copied.
void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
  out.insert(out.end(), id, id + 4);
  Put32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  // Chunks start on even offsets, so an odd body gets a padding byte that the size field does not
  // count.
  if (body.size() % 2) out.push_back(0);
}

std::vector<uint8_t> FormatChunk(const WavShape& shape) {
  std::vector<uint8_t> fmt;
  // In the extensible form this field holds a marker, and the real tag moves into the extension
  // below.
  Put16(fmt, shape.extensible ? 0xFFFE : shape.tag);
  Put16(fmt, shape.channels);
  Put32(fmt, shape.frequency);
  // Bytes in one frame, such as 2 * 16 / 8 = 4 for 16-bit stereo. A blockAlign of zero or more
  // replaces it, which lets a test write a value that does not fit the format.
  const uint16_t align = shape.blockAlign >= 0 ? static_cast<uint16_t>(shape.blockAlign)
                                               : static_cast<uint16_t>(shape.channels * shape.bits / 8);
  Put32(fmt, shape.frequency * align);
  Put16(fmt, align);
  Put16(fmt, shape.bits);
  if (shape.extensible) {
    // The size of the extension that follows: 2 bytes of valid bits, 4 of channel mask, 2 of real
    // tag and 14 more make 22.
    Put16(fmt, 22);
    Put16(fmt, shape.bits);
    Put32(fmt, 0);
    Put16(fmt, shape.tag);
    for (int i = 0; i < 14; ++i) fmt.push_back(0);
  }
  return fmt;
}

std::vector<uint8_t> Riff(const std::vector<uint8_t>& chunks) {
  std::vector<uint8_t> file{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out the first eight bytes but counts the four of "WAVE", hence the + 4.
  Put32(file, static_cast<uint32_t>(chunks.size() + 4));
  file.insert(file.end(), {'W', 'A', 'V', 'E'});
  file.insert(file.end(), chunks.begin(), chunks.end());
  return file;
}

std::vector<uint8_t> Wav(const WavShape& shape, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> chunks;
  PutChunk(chunks, "fmt ", FormatChunk(shape));
  PutChunk(chunks, "data", data);
  return Riff(chunks);
}

std::vector<uint8_t> FloatBytes(std::initializer_list<float> values) {
  std::vector<uint8_t> out;
  for (float value : values) {
    uint32_t raw;
    // Copies the bits of the float into an integer, which Put32 can then write in little-endian
    // order; reading it through a cast pointer would break the aliasing rules.
    std::memcpy(&raw, &value, sizeof raw);
    Put32(out, raw);
  }
  return out;
}

TEST(WavDecoderTest, DecodesEverySupportedSampleFormatToFloats) {
  struct Case {
    const char* name;
    WavShape shape;
    std::vector<uint8_t> data;
    std::vector<float> expected;
  };
  // Samples are scaled by half their range: 0x4000 is 16384 / 32768 = 0.5 and 0x8000 is -1. 8-bit
  // samples are unsigned around 128, so 192 gives 64 / 128 = 0.5 and 255 gives 127 / 128. The
  // bytes are listed low byte first.
  const Case cases[] = {
      {"16-bit mono", {}, {0x00, 0x00, 0x00, 0x40, 0x00, 0x80}, {0, 0.5f, -1}},
      {"8-bit stereo", {.channels = 2, .bits = 8}, {128, 192, 0, 255}, {0, 0.5f, -1, 127.f / 128}},
      {"24-bit", {.bits = 24}, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, {0.5f, -0.5f}},
      {"32-bit", {.bits = 32}, {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x80}, {0.5f, -1}},
      {"float", {.tag = 3, .bits = 32}, FloatBytes({0.25f, -0.75f}), {0.25f, -0.75f}},
      {"extensible 16-bit", {.extensible = true}, {0x00, 0x40}, {0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodeWav(Wav(c.shape, c.data));
    ASSERT_TRUE(decoded) << decoded.error();
    const auto& clip = *decoded;
    EXPECT_EQ(clip->channels(), c.shape.channels);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->data(), c.expected);
    // samples() counts frames, not single values: the four stereo values make two.
    EXPECT_EQ(clip->samples(), static_cast<int>(c.expected.size()) / c.shape.channels);
  }
}

TEST(WavDecoderTest, SkipsOtherChunksIncludingOddSizedOnesAndKnowsTheLength) {
  std::vector<uint8_t> chunks;
  // Three bytes, so a padding byte follows; a reader that skipped only the stated size would look
  // for the next chunk one byte too early.
  PutChunk(chunks, "LIST", {'a', 'b', 'c'});
  PutChunk(chunks, "fmt ", FormatChunk({.frequency = 4}));
  // Twelve bytes are six 16-bit frames, which last 1.5 s at 4 Hz.
  PutChunk(chunks, "data", std::vector<uint8_t>(12, 0));
  const auto clip = DecodeWav(Riff(chunks));
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ((*clip)->samples(), 6);
  EXPECT_DOUBLE_EQ((*clip)->length(), 1.5);
}

TEST(WavDecoderTest, RejectsMalformedFilesWithTheReason) {
  const std::vector<uint8_t> frame{0, 0};
  // The last bytes are cut after the RIFF size was written, so the header still counts them.
  std::vector<uint8_t> truncated = Wav({}, frame);
  // Cut with erase: GCC 12 at -O1 under the sanitizers warns wrongly about resize here.
  truncated.erase(truncated.end() - 4, truncated.end());
  std::vector<uint8_t> overlong;
  PutChunk(overlong, "fmt ", FormatChunk({}));
  // Written by hand because PutChunk would store the true size. This chunk claims 1000 bytes and
  // holds two, while Riff still writes a correct outer size, so the chunk check is the one that
  // fails.
  overlong.insert(overlong.end(), {'d', 'a', 't', 'a'});
  Put32(overlong, 1000);
  overlong.insert(overlong.end(), {0, 0});
  std::vector<uint8_t> onlyFormat;
  PutChunk(onlyFormat, "fmt ", FormatChunk({}));
  std::vector<uint8_t> onlyData;
  PutChunk(onlyData, "data", frame);
  std::vector<uint8_t> shortFormat;
  // Four bytes, where the plain format written by FormatChunk takes 16.
  PutChunk(shortFormat, "fmt ", {1, 0, 1, 0});
  PutChunk(shortFormat, "data", frame);
  std::vector<uint8_t> twoFormats;
  PutChunk(twoFormats, "fmt ", FormatChunk({}));
  PutChunk(twoFormats, "fmt ", FormatChunk({}));
  PutChunk(twoFormats, "data", frame);

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  // The messages are compared word for word, so changing the decoder's wording means changing this
  // table too. In the last two cases the alignment is 4 where 16-bit mono needs 2, and three data
  // bytes leave half a frame over.
  const Case cases[] = {
      {"empty", {}, "not a RIFF/WAVE file"},
      {"not wave", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF/WAVE file"},
      {"truncated", truncated, "the file is shorter than its header says"},
      {"chunk past the end", Riff(overlong), "the chunk data runs past the end of the file"},
      {"no format", Riff(onlyData), "no fmt chunk"},
      {"no data", Riff(onlyFormat), "no data chunk"},
      {"short format", Riff(shortFormat), "the fmt chunk is too short"},
      {"two formats", Riff(twoFormats), "two fmt chunks"},
      {"three channels", Wav({.channels = 3}, {0, 0, 0, 0, 0, 0}), "3 channels (only mono and stereo are supported)"},
      {"no rate", Wav({.frequency = 0}, frame), "sample rate 0 is out of range"},
      {"12 bits", Wav({.bits = 12}, frame), "unsupported sample format 1 with 12 bits"},
      {"double", Wav({.tag = 3, .bits = 64}, std::vector<uint8_t>(8, 0)), "unsupported sample format 3 with 64 bits"},
      {"compressed", Wav({.tag = 2, .bits = 4}, frame), "unsupported sample format 2 with 4 bits"},
      {"bad alignment", Wav({.blockAlign = 4}, frame), "block alignment 4 does not match the channels and bits"},
      {"partial frame", Wav({}, {0, 0, 0}), "the data chunk ends inside a sample frame"},
  };
  for (const Case& c : cases) {
    const auto refused = DecodeWav(c.bytes);
    EXPECT_FALSE(refused) << c.name;
    EXPECT_EQ(refused.error(), c.error) << c.name;
  }
}

TEST(WavDecoderTest, WavAssetsLoadThroughTheAssetCacheAndBadOnesSayWhy) {
  const auto root = std::filesystem::temp_directory_path() / ("ostrak-wav-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Sounds");
  const auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ofstream(root / "Sounds" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  // Four bytes are two 16-bit frames, one second at 2 Hz.
  write("beep.wav", Wav({.frequency = 2}, {0, 0, 0, 0}));
  write("broken.wav", {'R', 'I', 'F', 'F'});
  Assets::SetRoot(root);

  const auto clip = Assets::Load<AudioClip>("Sounds/beep.wav");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_DOUBLE_EQ(clip->length(), 1.0);
  // TryLoad returns the failure with the file name put before the decoder's reason.
  const auto broken = Assets::TryLoad("Sounds/broken.wav");
  EXPECT_FALSE(broken);
  EXPECT_EQ(broken.error(), "broken.wav: not a RIFF/WAVE file");

  Assets::ClearCache();
  std::filesystem::remove_all(root);
}

// A clip from a file knows its shape from the header and decodes its samples only when they are
// wanted; if the file breaks meanwhile it plays silence of its length and says which file.
TEST(WavDecoderTest, FileClipsDecodeTheirSamplesOnlyWhenWanted) {
  testing_support::TempFolder folder;
  const auto write = [&](const std::vector<uint8_t>& bytes) {
    folder.Write("Sounds/tone.wav", std::string(bytes.begin(), bytes.end()));
  };
  // Eight samples at 4 Hz last two seconds. The values differ, so decoding can be told from the
  // silence expected further down.
  write(Wav({.tag = 3, .channels = 1, .frequency = 4, .bits = 32},
            FloatBytes({0.5f, -0.25f, 1.0f, 0.0f, 0.75f, -1.0f, 0.5f, 0.25f})));
  Assets::SetRoot(folder.path());

  const auto clip = Assets::Load<AudioClip>("Sounds/tone.wav");
  ASSERT_TRUE(clip);
  EXPECT_FALSE(clip->samplesLoaded());
  EXPECT_EQ(clip->samples(), 8);
  EXPECT_DOUBLE_EQ(clip->length(), 2.0);
  // Asking for the data is what decodes it; the name, shape and length before this came without
  // loading samples.
  EXPECT_EQ(clip->data(), (std::vector<float>{0.5f, -0.25f, 1.0f, 0.0f, 0.75f, -1.0f, 0.5f, 0.25f}));
  EXPECT_TRUE(clip->samplesLoaded());

  // Without this the second Load could return the clip that is already decoded, and the broken
  // file would never be read.
  Assets::ClearCache();
  const auto later = Assets::Load<AudioClip>("Sounds/tone.wav");
  // Replaced after the load has read the header but before the samples are wanted, so only the
  // later decoding fails.
  write({'R', 'I', 'F', 'F'});
  testing_support::SinkCapture log;
  // The length still comes from the header read earlier, so eight zeros take the place of the
  // eight samples.
  EXPECT_EQ(later->data(), std::vector<float>(8, 0.f));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines().front().find("tone.wav"), std::string::npos) << log.Lines().front();
  Assets::ClearCache();
}

}  // namespace
}  // namespace engine::audio
