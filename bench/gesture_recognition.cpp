// One recognition of a finger stroke against the shipped digit templates: what a reverse line
// knight level pays when the finger lifts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gameplay/DollarRecognizer.h"
#include "gameplay/RecognizerData.h"
#include "sdk/SaveFormat.h"
#include "tools/recognizergen/DigitStrokes.h"

namespace {

// The shipped library, or with examplesPerDigit only the first examples of each digit.
DollarRecognizer ShippedDigits(int examplesPerDigit) {
  std::ifstream in(std::filesystem::path(OSTRAK_ASSETS_DIR) / "StreamingAssets/numbers.dat", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DollarRecognizer all;
  all.InitData(Ostrak::SaveFormat::Read<RecognizerData>(bytes).Content);
  if (examplesPerDigit <= 0) return all;
  RecognizerData kept;
  for (const std::string& digit : all.EnumerateGestures())
    for (int example = 0; example < examplesPerDigit; ++example)
      kept.Add(digit, RecognizerGen::DigitStroke(std::stoi(digit), RecognizerGen::TemplateStyles()[example]));
  DollarRecognizer recognizer;
  recognizer.InitData(kept.Content);
  return recognizer;
}

// Argument: examples kept per digit (0: the whole shipped library, four examples a digit).
void RecognizeADigit(benchmark::State& state) {
  const DollarRecognizer recognizer = ShippedDigits(static_cast<int>(state.range(0)));
  // A stroke of 64 points, as a finger draws a 7 on a phone.
  std::vector<glm::vec2> stroke = RecognizerGen::DigitStroke(7, {0.1f, 0.9f, 2.0f, 21, 5});
  stroke.resize(64, stroke.back());
  for (auto _ : state) benchmark::DoNotOptimize(recognizer.Recognize(stroke));
  state.counters["digits"] = static_cast<double>(recognizer.EnumerateGestures().size());
}

}  // namespace

BENCHMARK(RecognizeADigit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
