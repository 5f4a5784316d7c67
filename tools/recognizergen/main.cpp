// ostrak-recognizergen OUTPUT: writes the digit gesture templates the game ships ("numbers.dat",
// one RecognizerData in the save format), templates named "0" to "9", several styles of each.
#include <cstdio>
#include <exception>
#include <string>

#include "gameplay/RecognizerData.h"
#include "sdk/SaveFormat.h"
#include "tools/common/GeneratedFile.h"
#include "tools/recognizergen/DigitStrokes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  try {
    RecognizerData library;
    for (int digit = 0; digit < RecognizerGen::kDigitCount; ++digit)
      for (const RecognizerGen::StrokeStyle& style : RecognizerGen::TemplateStyles())
        library.Add(std::to_string(digit), RecognizerGen::DigitStroke(digit, style));
    ToolCommon::WriteFileAtomically(argv[1], Ostrak::SaveFormat::Write(library));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ostrak-recognizergen: %s\n", error.what());
    return 1;
  }
  return 0;
}
