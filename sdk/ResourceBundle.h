#pragma once
// A resource bundle read into memory (ResourceBundleFile.h has the format): assets taken out by
// name are made on first request and shared afterwards. Unloading drops the bundle's bytes;
// assets already taken out stay alive with whoever holds them.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ResourceBundleFile.h"

namespace engine {
class Asset;
}

class ResourceBundle {
 public:
  static constexpr const char* TAG = "[AssetBundle]";

  // The bundle, or the reason the bytes are not a readable one.
  static engine::Expected<std::shared_ptr<ResourceBundle>> LoadFromMemory(std::string_view bytes);

  std::vector<std::string> GetAllAssetNames() const;
  // The named asset; none, with the reason logged, when the bundle has no such asset, its data
  // cannot be read or the bundle has been unloaded.
  std::shared_ptr<engine::Asset> LoadAsset(std::string_view name);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadAsset(name));
  }
  void Unload();
  bool isUnloaded() const { return unloaded_; }

 private:
  const ResourceBundleEntry* Find(std::string_view name) const;
  std::shared_ptr<engine::Asset> Make(const ResourceBundleEntry& entry, std::vector<std::string>& making);

  std::vector<ResourceBundleEntry> entries_;
  std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>> made_;
  bool unloaded_ = false;
};
