// Stand-in for libFuzzer's main when building with g++: for the target named first on the command
// line, replays every file of the seed corpus, then a fixed number of inputs mutated from it with a
// seeded generator, so a run is repeatable and short.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/driver/FuzzTargets.h"

namespace {

// Reads the regular files directly in dir, without descending into subfolders. A path that is no
// directory yields an empty list, not an error.
std::vector<std::vector<uint8_t>> ReadCorpus(const std::filesystem::path& dir) {
  std::vector<std::vector<uint8_t>> inputs;
  if (!std::filesystem::is_directory(dir)) return inputs;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory iteration has no specified order, and the order decides which seed meets which
  // random numbers, so sorting keeps runs repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return inputs;
}

// Applies one to eight random edits to its own copy: flip a bit, overwrite, insert or erase a
// byte, or truncate. An input that is empty, or becomes so midway, can only grow by an insertion;
// the other edits leave it alone.
std::vector<uint8_t> Mutate(std::vector<uint8_t> input, std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 4);
  std::uniform_int_distribution<int> byte(0, 255);
  const int edits = 1 + static_cast<int>(rng() % 8);
  for (int i = 0; i < edits; ++i) {
    // The index is below the size, so an insertion lands before an existing byte and the
    // truncation below drops at least one.
    const size_t at = input.empty() ? 0 : rng() % input.size();
    switch (kind(rng)) {
      case 0:
        if (!input.empty()) input[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
        break;
      case 1:
        if (!input.empty()) input[at] = static_cast<uint8_t>(byte(rng));
        break;
      case 2:
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(byte(rng)));
        break;
      case 3:
        if (!input.empty()) input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 4:
        input.resize(at);
        break;
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string usage = "usage: fuzz_replay TARGET CORPUS_DIR [--runs N]";
  if (argc < 2) {
    std::fprintf(stderr, "%s\n", usage.c_str());
    return 2;
  }
  const std::string targetName = argv[1];
  const auto targets = FuzzTargets();
  const auto target = std::find_if(targets.begin(), targets.end(),
                                   [&](const FuzzTarget& candidate) { return targetName == candidate.name; });
  if (target == targets.end()) {
    std::fprintf(stderr, "no fuzz target \"%s\"; the targets are:", targetName.c_str());
    for (const FuzzTarget& candidate : targets) std::fprintf(stderr, " %s", candidate.name);
    std::fprintf(stderr, "\n%s\n", usage.c_str());
    return 2;
  }
  std::filesystem::path corpusDir;
  long runs = 10000;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc)
      runs = std::atol(argv[++i]);
    else
      corpusDir = arg;
  }
  auto corpus = ReadCorpus(corpusDir);
  // One empty input stands in for an empty corpus, so the target still runs and the modulo below
  // never divides by zero.
  if (corpus.empty()) corpus.push_back({});
  for (const auto& input : corpus) target->testOneInput(input.data(), input.size());
  // The fixed seed makes a failing mutation come up again at the same step, provided the corpus
  // and run count reach it.
  std::mt19937 rng(12345);
  for (long i = 0; i < runs; ++i) {
    // Seeds take turns: with three of them, run 4 mutates seed 1. Each run starts from the
    // unchanged seed, so edits do not build up between runs.
    const auto input = Mutate(corpus[static_cast<size_t>(i) % corpus.size()], rng);
    target->testOneInput(input.data(), input.size());
  }
  std::printf("replayed %zu seeds and %ld mutations of %s\n", corpus.size(), runs, target->name);
  // Reached only if no input ended the process, as a target's abort would; bad arguments return 2
  // instead.
  return 0;
}
