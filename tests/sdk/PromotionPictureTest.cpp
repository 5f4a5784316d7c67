// A downloaded promotion picture the decoder refuses is dropped with a reason, including the
// pictures for which the decoder itself gives none.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "sdk/CrossPromoPicture.h"

namespace {

std::string ReadPictureFixture(const std::string& name) {
  std::ifstream in(std::string(OSTRAK_TEST_DATA_DIR) + "/hostile/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(PromotionPicture, APictureTheDecoderRefusesWithoutAReasonIsDroppedWithOne) {
  const std::string bytes = ReadPictureFixture("undecodable_idat.png");
  ASSERT_FALSE(bytes.empty());
  // The decoder keeps its last reason per thread: only a thread that never failed before shows
  // the missing one.
  bool decoded = true;
  std::string error;
  std::thread fresh([&] {
    const auto picture = Ostrak::CrossPromoPicture::Decode(bytes);
    decoded = picture.ok();
    error = picture.error();
  });
  fresh.join();
  EXPECT_FALSE(decoded);
  EXPECT_NE(error.find("not a PNG or JPEG picture"), std::string::npos) << error;
}

TEST(PromotionPicture, AJpegWhoseHuffmanTablesOverflowIsRefusedBeforeDecoding) {
  // Sixteen code lengths of 64 symbols each: the decoder would write 1024 entries into 257.
  const std::string bytes = ReadPictureFixture("huffman_table_overflow.jpg");
  ASSERT_FALSE(bytes.empty());
  const auto overflowing = Ostrak::CrossPromoPicture::Decode(bytes);
  EXPECT_FALSE(overflowing);
  EXPECT_NE(overflowing.error().find("more than 256 symbols"), std::string::npos) << overflowing.error();
  const auto sound = Ostrak::CrossPromoPicture::Decode(ReadPictureFixture("sound.jpg"));
  EXPECT_TRUE(sound) << "a sound JPEG still decodes: " << sound.error();
}

}  // namespace
