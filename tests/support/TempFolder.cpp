/*
 * Gives a test its own randomly named folder, fills it on request and deletes it at the end.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <random>

namespace testing_support {

TempFolder::TempFolder() {
  std::random_device seed;
  path_ = std::filesystem::temp_directory_path() / ("ostrak-test-" + std::to_string(seed()) + std::to_string(seed()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& relativePath, const std::string& text) const {
  const auto file = path_ / relativePath;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes with this statement, so the text is written out before the path is
  // returned.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

}  // namespace testing_support
