#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ostrak::devserver {

// The content folder is missing a file the server needs, or holds one it cannot read.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One promotion as promotions.json describes it; the server turns it into the game's answer.
struct Promotion {
  std::string name;
  std::string bundleId;
  std::string appId;
  std::string campaignId;
  std::string picture;     // path inside the content folder
  std::string resolution;  // frame size "WxH"
};

// Read-only access to the content folder. Files are read on every request, so editing them changes
// what the game gets without restarting the server.
class Content {
 public:
  static constexpr std::string_view CONFIG_FOLDER = "config/";
  static constexpr std::string_view GAME_CONFIG_DOCUMENT = "config/GameConfig.json";
  static constexpr std::string_view STORE_BUILD_FILE = "store-build.json";
  static constexpr std::string_view PROMOTIONS_FILE = "promotions.json";

  // Throws ContentError when root is not a folder.
  explicit Content(const std::filesystem::path& root);

  // The regular file at relativePath, when it lies inside the content folder (after following
  // links); nullopt for anything else, so no request can reach a file outside it.
  std::optional<std::filesystem::path> Resolve(std::string_view relativePath) const;

  // The file's bytes; nullopt as for Resolve or when it cannot be read.
  std::optional<std::string> Read(std::string_view relativePath) const;

  // The folder itself, canonical.
  const std::filesystem::path& Root() const { return root_; }

  // The store's build number for the version check, decimal.
  std::string StoreBuildNumber() const;

  std::vector<Promotion> Promotions() const;

 private:
  std::string ReadRequired(std::string_view relativePath) const;

  std::filesystem::path root_;
};

}  // namespace ostrak::devserver
