// ostrak-promogen SOURCE.json DATA_OUTPUT IMAGE_OUTPUT: writes the promotion packaged with the
// game: the JSON text of its CrossPromoResponse (cp_def.bin) and its animated picture as a PNG
// sheet of frames cut at the promotion's resolution (cp_def_img.bin).
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/JsonRecord.h"
#include "engine/render/ImageCodec.h"
#include "platform/AtomicFile.h"
#include "sdk/CrossPromoData.h"
#include "tools/promogen/DefaultPromotionSource.h"
#include "tools/promogen/PromoSheet.h"

// Returns 2 for a wrong argument count, 1 when reading, checking or writing reports a failure, and
// 0 once both outputs are written.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SOURCE.json DATA_OUTPUT IMAGE_OUTPUT\n", argv[0]);
    return 2;
  }
  // Binary mode keeps the platform from translating line ends before the text is parsed.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "ostrak-promogen: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto promotion = promogen::ReadDefaultPromotion(text.str());
  if (!promotion) {
    std::fprintf(stderr, "ostrak-promogen: %s: %s\n", argv[1], promotion.error().c_str());
    return 1;
  }
  // Dereferenced without a test because ReadDefaultPromotion has already refused a resolution that
  // has no frame width.
  const int frameSize = *Ostrak::CrossPromoData::FrameWidth(promotion->resolution);
  // PaintPromoSheet requires this range, so a width of 600 must stop here, before either output is
  // touched.
  if (frameSize < promogen::PromoSheet::MIN_FRAME_SIZE || frameSize > promogen::PromoSheet::MAX_FRAME_SIZE) {
    std::fprintf(stderr, "ostrak-promogen: %s: frames of %d pixels are outside %d to %d\n", argv[1], frameSize,
                 promogen::PromoSheet::MIN_FRAME_SIZE, promogen::PromoSheet::MAX_FRAME_SIZE);
    return 1;
  }
  // This writer reports failure by throwing while WritePng returns a status, hence the two styles
  // of handling. The data goes first, so a failed picture write leaves the new data file in place.
  try {
    Platform::WriteFileAtomically(argv[2], engine::ToJsonText(*promotion));
  } catch (const std::exception& writeError) {
    std::fprintf(stderr, "ostrak-promogen: %s\n", writeError.what());
    return 1;
  }
  const promogen::PromoSheet sheet = promogen::PaintPromoSheet(frameSize);
  if (const engine::Status written = engine::ImageCodec::WritePng(argv[3], sheet.width, sheet.height, sheet.rgba);
      !written) {
    std::fprintf(stderr, "ostrak-promogen: %s: %s\n", argv[3], written.error().c_str());
    return 1;
  }
  return 0;
}
