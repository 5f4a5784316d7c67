#pragma once
// Mono sample buffers and the few operations every recipe needs on them.
#include <cstddef>
#include <vector>

namespace SoundGen {

constexpr int SAMPLE_RATE = 44100;

// Samples in the range -1 to 1 at SAMPLE_RATE.
using Signal = std::vector<float>;

std::size_t SampleCount(double seconds);
double DurationOf(const Signal& signal);
double TimeOfSample(std::size_t index);

// Adds `source` times `gain` into `target` from `atSeconds` on, growing `target` where needed.
void MixInto(Signal& target, const Signal& source, double atSeconds, float gain = 1.0f);

// Adds `source` into a loop of fixed length: whatever runs past the end continues at the start,
// so a note ringing over the loop point is heard again when the loop comes round.
void MixIntoLoop(Signal& loop, const Signal& source, std::size_t atSample, float gain = 1.0f);

void Append(Signal& target, const Signal& tail);

float PeakOf(const Signal& signal);
void ScaleToPeak(Signal& signal, float peak);

// Cuts the signal to `seconds` (padding with silence if shorter), fading out over the last
// `fadeOutSeconds` so ringing sounds end gently rather than being chopped.
void Trim(Signal& signal, double seconds, double fadeOutSeconds);

// Linear ramps at both ends so a one-shot never starts or stops on a click.
void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);

}  // namespace SoundGen
