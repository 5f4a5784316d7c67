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
constexpr uint32_t kMaxFrequency = 384000;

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

struct WavLayout {
  Format format;
  size_t dataOffset = 0;
  size_t dataSize = 0;
};

std::optional<Format> ReadFormat(std::span<const uint8_t> chunk, std::string& error) {
  if (chunk.size() < 16) {
    error = "the fmt chunk is too short";
    return std::nullopt;
  }
  Format format;
  format.tag = U16(&chunk[0]);
  format.channels = U16(&chunk[2]);
  format.frequency = U32(&chunk[4]);
  format.blockAlign = U16(&chunk[12]);
  format.bits = U16(&chunk[14]);
  if (format.tag == kExtensible) {
    if (chunk.size() < 40) {
      error = "the extensible fmt chunk is too short";
      return std::nullopt;
    }
    // The real format is the first two bytes of the sub-format GUID.
    format.tag = U16(&chunk[24]);
  }
  return format;
}

std::string CheckFormat(const Format& format) {
  if (format.channels < 1 || format.channels > AudioClip::kMaxChannels)
    return std::to_string(format.channels) + " channels (only mono and stereo are supported)";
  if (format.frequency < 1 || format.frequency > kMaxFrequency)
    return "sample rate " + std::to_string(format.frequency) + " is out of range";
  const bool pcm =
      format.tag == kPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
  const bool floating = format.tag == kFloat && format.bits == 32;
  if (!pcm && !floating)
    return "unsupported sample format " + std::to_string(format.tag) + " with " + std::to_string(format.bits) + " bits";
  if (format.blockAlign != format.channels * format.bits / 8)
    return "block alignment " + std::to_string(format.blockAlign) + " does not match the channels and bits";
  return {};
}

float Sample(const uint8_t* p, const Format& format) {
  switch (format.bits) {
    case 8:
      return (static_cast<float>(p[0]) - 128.f) / 128.f;
    case 16:
      return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.f;
    case 24: {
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
      return std::isfinite(value) ? value : 0.f;
    }
  }
}

std::optional<WavLayout> ReadLayout(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  const uint64_t end = 8 + static_cast<uint64_t>(U32(&bytes[4]));
  if (end > bytes.size()) {
    error = "the file is shorter than its header says";
    return std::nullopt;
  }
  std::optional<Format> format;
  std::optional<std::span<const uint8_t>> data;
  for (uint64_t offset = 12; offset + 8 <= end;) {
    const std::string id(reinterpret_cast<const char*>(&bytes[offset]), 4);
    const uint64_t size = U32(&bytes[offset + 4]);
    offset += 8;
    if (size > end - offset) {
      error = "the chunk ";
      error.append(id).append(" runs past the end of the file");
      return std::nullopt;
    }
    const auto chunk = bytes.subspan(offset, size);
    if (id == "fmt ") {
      if (format) {
        error = "two fmt chunks";
        return std::nullopt;
      }
      format = ReadFormat(chunk, error);
      if (!format) return std::nullopt;
    } else if (id == "data") {
      if (data) {
        error = "two data chunks";
        return std::nullopt;
      }
      data = chunk;
    }
    offset += size + (size & 1);  // chunks are padded to an even length
  }
  if (!format) {
    error = "no fmt chunk";
    return std::nullopt;
  }
  if (!data) {
    error = "no data chunk";
    return std::nullopt;
  }
  if (std::string problem = CheckFormat(*format); !problem.empty()) {
    error = problem;
    return std::nullopt;
  }
  if (data->size() % format->blockAlign != 0) {
    error = "the data chunk ends inside a sample frame";
    return std::nullopt;
  }
  return WavLayout{*format, static_cast<size_t>(data->data() - bytes.data()), data->size()};
}

std::vector<float> DecodeSamples(std::span<const uint8_t> bytes, const WavLayout& layout) {
  const size_t bytesPerSample = layout.format.bits / 8;
  const uint8_t* data = bytes.data() + layout.dataOffset;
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
  std::string error;
  const std::optional<WavLayout> layout = ReadLayout(ReadWavBytes(file), error);
  if (!layout) throw AssetError(file.filename().string() + ": " + error);
  auto clip = std::make_shared<AudioClip>();
  const WavLayout expected = *layout;
  clip->AssignLater(static_cast<int>(expected.dataSize / expected.format.blockAlign), expected.format.channels,
                    static_cast<int>(expected.format.frequency), [file, expected]() -> std::vector<float> {
                      std::string problem;
                      try {
                        const std::vector<uint8_t> bytes = ReadWavBytes(file);
                        const std::optional<WavLayout> now = ReadLayout(bytes, problem);
                        if (now && now->dataSize == expected.dataSize && now->format.bits == expected.format.bits &&
                            now->format.tag == expected.format.tag)
                          return DecodeSamples(bytes, *now);
                        if (now) problem = "the file changed since it was loaded";
                      } catch (const AssetError& failure) {
                        problem = failure.what();
                      }
                      // It read well when it loaded: play silence rather than stop the game.
                      LogSink::Write(LogSeverity::Error, file.string() + ": " + problem);
                      return {};
                    });
  return clip;
}

[[maybe_unused]] const bool registered = [] {
  Assets::RegisterLoader(".wav", &LoadWavFile);
  return true;
}();

}  // namespace

std::shared_ptr<AudioClip> DecodeWav(std::span<const uint8_t> bytes, std::string& error) {
  const std::optional<WavLayout> layout = ReadLayout(bytes, error);
  if (!layout) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->Assign(DecodeSamples(bytes, *layout), layout->format.channels, static_cast<int>(layout->format.frequency));
  return clip;
}

}  // namespace engine::audio
