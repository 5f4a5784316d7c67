// The sounds are made, not downloaded, so a build must be able to make exactly the files that are
// shipped: the same recipes give the same bytes, run after run.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tools/soundgen/WavFile.h"
#include "tools/soundgen/Manifest.h"
#include "tools/soundgen/SoundRecipes.h"
#include "tools/soundgen/WavWriter.h"

namespace SoundGen {
// Names the sound in test output instead of dumping the record's bytes.
void PrintTo(const SoundRecipe& recipe, std::ostream* out) { *out << recipe.name; }
}  // namespace SoundGen

namespace {

using SoundGen::SoundRecipe;

class SoundGenRecipe : public ::testing::TestWithParam<SoundRecipe> {};

TEST_P(SoundGenRecipe, RendersTheSameBytesTwiceAndMatchesTheGeneratedFile) {
  const SoundRecipe& recipe = GetParam();
  const auto first = SoundGen::EncodeWav(SoundGen::RenderSound(recipe));
  const auto second = SoundGen::EncodeWav(SoundGen::RenderSound(recipe));
  ASSERT_EQ(first, second);
  const auto onDisk = ReadFileBytes(std::filesystem::path(OSTRAK_ASSETS_DIR) / SoundGen::SoundAssetPath(recipe));
  EXPECT_TRUE(onDisk == first) << recipe.name << " on disk differs from what the recipe makes now";
}

TEST(SoundGenRecipes, TheManifestIsAlsoReproducible) {
  const auto recipes = SoundGen::SoundRecipes();
  EXPECT_EQ(SoundGen::BuildManifest(recipes), SoundGen::BuildManifest(recipes));
  const auto onDisk = ReadFileBytes(std::filesystem::path(OSTRAK_ASSETS_DIR) / "Audio" / "sounds.json");
  EXPECT_EQ(std::string(onDisk.begin(), onDisk.end()), SoundGen::BuildManifest(recipes));
}

std::string RecipeName(const ::testing::TestParamInfo<SoundRecipe>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(EverySound, SoundGenRecipe,
                         ::testing::ValuesIn(SoundGen::SoundRecipes().begin(), SoundGen::SoundRecipes().end()),
                         RecipeName);

}  // namespace
