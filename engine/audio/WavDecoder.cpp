/*
 * Turns the bytes of a WAV file into float samples. ReadLayout walks the chunks, checks the format
 * and returns where the samples lie; DecodeSamples then converts them, relying on those checks.
 * DecodeWav does both at once on bytes in memory. The asset loader runs only the first step and
 * gives the clip a callback that reads the file again and decodes it when samples are wanted.
 * Unusable bytes come back as a failed Expected, which the loader turns into an AssetError.
 */
#include "engine/audio/WavDecoder.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"

namespace engine::audio {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;
// Also keeps the rate small enough to cast to int unchanged.
constexpr uint32_t kMaxFrequency = 384000;

// Low byte first, as RIFF stores numbers, whatever the machine's own order: 0x44 0xAC gives
// 0xAC44, which is 44100.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t frequency = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
};

// The offset counts bytes from the start of the file. No pointer is kept, so a layout stays usable
// after the buffer it was read from is gone.
struct WavLayout {
  Format format;
  size_t dataOffset = 0;
  size_t dataSize = 0;
};

Expected<Format> ReadFormat(std::span<const uint8_t> chunk) {
  if (chunk.size() < 16) return Expected<Format>::Fail("the fmt chunk is too short");
  Format format;
  format.tag = U16(&chunk[0]);
  format.channels = U16(&chunk[2]);
  format.frequency = U32(&chunk[4]);
  format.blockAlign = U16(&chunk[12]);
  format.bits = U16(&chunk[14]);
  if (format.tag == kExtensible) {
    // The sub-format GUID starts at byte 24 and takes 16 bytes, hence 40.
    if (chunk.size() < 40) return Expected<Format>::Fail("the extensible fmt chunk is too short");
    // The real format is the first two bytes of the sub-format GUID.
    format.tag = U16(&chunk[24]);
  }
  return Expected<Format>::Ok(format);
}

Status CheckFormat(const Format& format) {
  if (format.channels < 1 || format.channels > AudioClip::kMaxChannels)
    return Status::Fail(std::to_string(format.channels) + " channels (only mono and stereo are supported)");
  if (format.frequency < 1 || format.frequency > kMaxFrequency)
    return Status::Fail("sample rate " + std::to_string(format.frequency) + " is out of range");
  const bool pcm =
      format.tag == kPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
  const bool floating = format.tag == kFloat && format.bits == 32;
  if (!pcm && !floating)
    return Status::Fail("unsupported sample format " + std::to_string(format.tag) + " with " +
                        std::to_string(format.bits) + " bits");
  // For 16-bit stereo this is 2 * 16 / 8 = 4. Once it holds, the alignment is at least 1, so later
  // code can divide by it.
  if (format.blockAlign != format.channels * format.bits / 8)
    return Status::Fail("block alignment " + std::to_string(format.blockAlign) +
                        " does not match the channels and bits");
  return Status::Ok();
}

// Integer samples are divided by the magnitude of their lowest value, so they land within −1..1.
// Float samples are not scaled and may go beyond that.
float Sample(const uint8_t* p, const Format& format) {
  switch (format.bits) {
    case 8:
      // 8-bit PCM is unsigned with silence at 128: 0 gives −1 and 128 gives 0.
      return (static_cast<float>(p[0]) - 128.f) / 128.f;
    case 16:
      return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.f;
    case 24: {
      // The bytes fill the top of a 32-bit word so that shifting back down copies the sign: 00 00
      // 80 becomes 0x80000000, then −8388608, which scales to −1.
      const int32_t value = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                                 static_cast<uint32_t>(p[2]) << 24) >>
                            8;
      return static_cast<float>(value) / 8388608.f;
    }
    default: {
      const uint32_t raw = U32(p);
      if (format.tag == kPcm) return static_cast<float>(static_cast<int32_t>(raw)) / 2147483648.f;
      float value;
      std::memcpy(&value, &raw, sizeof value);
      // A NaN or infinity would spoil every sum it entered in the mix, so it becomes silence.
      return std::isfinite(value) ? value : 0.f;
    }
  }
}

Expected<WavLayout> ReadLayout(std::span<const uint8_t> bytes) {
  using Layout = Expected<WavLayout>;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return Layout::Fail("not a RIFF/WAVE file");
  // The size field does not count the 8 bytes up to its own end. The 64-bit sum cannot wrap for
  // sizes near 4 GiB. Bytes after this end are ignored.
  const uint64_t end = 8 + static_cast<uint64_t>(U32(&bytes[4]));
  if (end > bytes.size()) return Layout::Fail("the file is shorter than its header says");
  std::optional<Format> format;
  std::optional<std::span<const uint8_t>> data;
  for (uint64_t offset = 12; offset + 8 <= end;) {
    const std::string id(reinterpret_cast<const char*>(&bytes[offset]), 4);
    const uint64_t size = U32(&bytes[offset + 4]);
    offset += 8;
    // offset is at most end here, so the subtraction cannot wrap.
    if (size > end - offset) {
      std::string error = "the chunk ";
      error.append(id).append(" runs past the end of the file");
      return Layout::Fail(std::move(error));
    }
    const auto chunk = bytes.subspan(offset, size);
    if (id == "fmt ") {
      if (format) return Layout::Fail("two fmt chunks");
      const Expected<Format> read = ReadFormat(chunk);
      if (!read) return Layout::Fail(read.error());
      format = *read;
    } else if (id == "data") {
      if (data) return Layout::Fail("two data chunks");
      data = chunk;
    }
    // A 5-byte chunk moves offset by 6. If the last chunk lacks its padding byte, offset passes
    // end by one and the loop just stops.
    offset += size + (size & 1);  // chunks are padded to an even length
  }
  if (!format) return Layout::Fail("no fmt chunk");
  if (!data) return Layout::Fail("no data chunk");
  // Checked after the walk, so fmt and data may come in either order, and before the remainder
  // below, which needs a nonzero alignment.
  if (const Status supported = CheckFormat(*format); !supported) return Layout::Fail(supported.error());
  if (data->size() % format->blockAlign != 0) return Layout::Fail("the data chunk ends inside a sample frame");
  return Layout::Ok(WavLayout{*format, static_cast<size_t>(data->data() - bytes.data()), data->size()});
}

std::vector<float> DecodeSamples(std::span<const uint8_t> bytes, const WavLayout& layout) {
  const size_t bytesPerSample = layout.format.bits / 8;
  const uint8_t* data = bytes.data() + layout.dataOffset;
  // Counts samples, not frames: 400 bytes of 16-bit stereo give 200 floats, still interleaved.
  std::vector<float> samples(layout.dataSize / bytesPerSample);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = Sample(data + i * bytesPerSample, layout.format);
  return samples;
}

std::vector<uint8_t> ReadWavBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(file.filename().string() + ": cannot be read");
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The samples wait in the file: most clips of a level are never played, and none is when there is
// no device to mix them.
std::shared_ptr<Asset> LoadWavFile(const std::filesystem::path& file) {
  // The file's bytes are freed after this statement; only the layout is kept.
  const Expected<WavLayout> layout = ReadLayout(ReadWavBytes(file));
  if (!layout) throw AssetError(file.filename().string() + ": " + layout.error());
  auto clip = std::make_shared<AudioClip>();
  const WavLayout expected = *layout;
  clip->AssignLater(static_cast<int>(expected.dataSize / expected.format.blockAlign), expected.format.channels,
                    static_cast<int>(expected.format.frequency), [file, expected]() -> std::vector<float> {
                      std::string problem;
                      try {
                        const std::vector<uint8_t> bytes = ReadWavBytes(file);
                        const Expected<WavLayout> now = ReadLayout(bytes);
                        // The same data size and bits give the same number of floats as the clip
                        // was told to expect, and the same tag keeps their meaning.
                        if (now && now->dataSize == expected.dataSize && now->format.bits == expected.format.bits &&
                            now->format.tag == expected.format.tag)
                          return DecodeSamples(bytes, *now);
                        problem = now ? "the file changed since it was loaded" : now.error();
                      } catch (const AssetError& failure) {
                        problem = failure.what();
                      }
                      // It read well when it loaded: play silence rather than stop the game.
                      LogSink::Write(LogSeverity::Error, file.string() + ": " + problem);
                      return {};
                    });
  return clip;
}

// Its initializer registers the loader during static initialization; the value itself is not used.
[[maybe_unused]] const bool registered = [] {
  Assets::RegisterLoader(".wav", &LoadWavFile);
  return true;
}();

}  // namespace

Expected<std::shared_ptr<AudioClip>> DecodeWav(std::span<const uint8_t> bytes) {
  const Expected<WavLayout> layout = ReadLayout(bytes);
  if (!layout) return Expected<std::shared_ptr<AudioClip>>::Fail(layout.error());
  auto clip = std::make_shared<AudioClip>();
  clip->Assign(DecodeSamples(bytes, *layout), layout->format.channels, static_cast<int>(layout->format.frequency));
  return Expected<std::shared_ptr<AudioClip>>::Ok(std::move(clip));
}

}  // namespace engine::audio
