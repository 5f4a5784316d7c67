// Utils: save files and whole-file reads.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/app/Application.h"
#include "platform/AtomicFile.h"
#include "sdk/Utils.h"

namespace Ostrak {
namespace {

// True for an empty string as well, since all_of holds for an empty range. The parameter is
// unsigned char because isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::filesystem::path Utils::SaveFilePath(const std::string& fileName, const std::string& directoryPath) {
  const std::filesystem::path folder =
      IsBlank(directoryPath) ? engine::Application::persistentDataPath() : std::filesystem::path(directoryPath);
  // The / operator lets an absolute fileName replace the folder altogether.
  return folder / fileName;
}

bool Utils::IsSaveFileExist(const std::string& fileName) {
  std::error_code error;
  // With the error_code overload a failed query does not throw; it reads as "not there".
  return std::filesystem::exists(SaveFilePath(fileName, ""), error);
}

bool Utils::DeleteSaveFile(const std::string& fileName) {
  const std::filesystem::path file = SaveFilePath(fileName, "");
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return false;
  // remove also returns false, without setting an error, when the file vanished after the check
  // above; the message is then built from the path.
  if (!std::filesystem::remove(file, error)) {
    Logger::Error(error ? error.message() : "cannot delete " + file.string());
    return false;
  }
  return true;
}

void Utils::WriteSaveBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  Platform::WriteFileAtomically(file, bytes);
}

std::vector<std::uint8_t> Utils::ReadSaveBytes(const std::filesystem::path& file) {
  auto bytes = LoadDataFile(file);
  // A missing file and an unreadable one both arrive here as none, so both raise the same
  // exception. An empty file passes on as an empty vector.
  if (!bytes) throw std::runtime_error("cannot read the save file " + file.string());
  return std::move(*bytes);
}

std::string Utils::LoadTextFile(const std::filesystem::path& dataPath) {
  auto bytes = LoadDataFile(dataPath);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::optional<std::vector<std::uint8_t>> Utils::LoadDataFile(const std::filesystem::path& dataPath) {
  std::ifstream in(dataPath, std::ios::binary);
  if (!in) return std::nullopt;
  // The stream-buffer iterators copy raw bytes without skipping white space. The extra parentheses
  // keep the line from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace Ostrak
