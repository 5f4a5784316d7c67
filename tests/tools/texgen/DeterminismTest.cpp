// The pictures are drawn, not downloaded, so a build must make exactly the files that are shipped:
// the same recipes give the same bytes, run after run.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "tools/texgen/DecodedPng.h"
#include "tools/texgen/Manifest.h"
#include "tools/texgen/TextureRecipes.h"

namespace TexGen {
// Names the picture in test output instead of dumping the record's bytes.
void PrintTo(const TextureRecipe& recipe, std::ostream* out) { *out << recipe.file; }
}  // namespace TexGen

namespace {

using TexGen::TextureRecipe;

class TexGenRecipe : public ::testing::TestWithParam<TextureRecipe> {};

TEST_P(TexGenRecipe, DrawsTheSameBytesTwiceAndMatchesTheGeneratedFile) {
  const TextureRecipe& recipe = GetParam();
  const auto first = TexGen::EncodePng(TexGen::RenderTexture(recipe));
  const auto second = TexGen::EncodePng(TexGen::RenderTexture(recipe));
  ASSERT_EQ(first, second);
  const auto onDisk = ReadBytes(AssetsRoot() / TexGen::TextureAssetPath(recipe));
  EXPECT_TRUE(onDisk == first) << recipe.file << " on disk differs from what the recipe draws now";
}

TEST(TexGenRecipes, TheManifestIsReproducibleAndMatchesTheGeneratedOne) {
  const auto recipes = TexGen::TextureRecipes();
  EXPECT_EQ(TexGen::BuildManifest(recipes), TexGen::BuildManifest(recipes));
  EXPECT_EQ(ReadManifestText(), TexGen::BuildManifest(recipes));
}

std::string NameOf(const ::testing::TestParamInfo<TextureRecipe>& param) {
  std::string name = param.param.file;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      c = '_';
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryTexture, TexGenRecipe,
                         ::testing::ValuesIn(TexGen::TextureRecipes().begin(), TexGen::TextureRecipes().end()), NameOf);

}  // namespace
