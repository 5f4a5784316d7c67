#pragma once
// The assets root (build/assets by default) and the cache of what has been loaded from it. Asset
// paths are relative to the root with their extension ("Data/GameInfo.json"); Resources paths
// leave out the "Resources/" folder and the extension, as view templates are named.
//
// JSON assets name their type: {"type": "GameInfo", "fields": {...}} for data assets,
// {"type": "Template", "object": {...}} for templates. Other extensions are read by loaders that
// the rendering, audio and text modules register.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Expected.h"
#include "engine/core/Reflection.h"

namespace engine {

class Assets {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;

  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  static std::filesystem::path FullPath(const std::string& assetPath);

  // The cached asset at path, loading it on first use; none (with the reason logged) when the file
  // is missing, malformed or of another type.
  static std::shared_ptr<Asset> Load(const std::string& assetPath);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& assetPath) {
    return std::dynamic_pointer_cast<T>(Load(assetPath));
  }
  // As Load, but the reason of a failure is returned instead of logged.
  static Expected<std::shared_ptr<Asset>> TryLoad(const std::string& assetPath);
  static bool Exists(const std::string& assetPath);
  // Reads a whole file under the root; none when it cannot be read.
  static std::optional<std::string> ReadText(const std::string& assetPath);

  static void RegisterLoader(const std::string& extension, Loader loader);
  // Makes an asset created at run time reachable under a path (tests, generated content).
  static void Put(const std::string& assetPath, std::shared_ptr<Asset> asset);
  // Drops cached assets that nothing else holds; returns how many went.
  static int UnloadUnused();
  static void ClearCache();
};

// Collects the assets loaded from files while it lives (not those found in the cache): what a
// loading level brings in, so it can be made ready before the level shows. Records nest; the
// innermost collects.
class AssetLoadRecord {
 public:
  explicit AssetLoadRecord(std::vector<std::shared_ptr<Asset>>& into);
  ~AssetLoadRecord();
  AssetLoadRecord(const AssetLoadRecord&) = delete;
  AssetLoadRecord& operator=(const AssetLoadRecord&) = delete;

 private:
  std::vector<std::shared_ptr<Asset>>* previous_;
};

// Templates and other assets addressed by Resources path ("UI/Views/Splash"). A path that loads
// nothing is remembered as absent.
class Resources {
 public:
  static std::shared_ptr<Asset> Load(const std::string& path);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(Load(path));
  }
  // Releases the cached assets nothing holds any more. Waitable like other asynchronous work; the
  // release itself is immediate.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
};

}  // namespace engine
