#pragma once
// A fresh folder under the system temp folder, removed with the object.
#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes text to a file below the folder, creating parent folders.
  std::filesystem::path Write(const std::string& relativePath, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
