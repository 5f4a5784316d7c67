#pragma once
// Scenes by name: the build list of BuildSettings.json (boot scene first), loading (at once, or
// asynchronously with the file parsed off the main thread and activation held at 0.9 until
// allowed), unloading, and the list of loaded scenes in load order.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Expected.h"
#include "engine/core/Reflection.h"

namespace engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

class SceneOperation : public AsyncOperation {
 public:
  Scene* scene = nullptr;  // the loaded scene, once done (none when the load failed)
  std::string error;       // why the load failed, empty on success
};

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  // Reads {"scenes": ["Scenes/Boot.json", ...]} under the assets root; returns an error or "".
  std::string LoadBuildSettings();
  void SetBuildList(std::vector<std::string> scenePaths) { buildList_ = std::move(scenePaths); }
  int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
  const std::string& GetScenePathByBuildIndex(int index) const;
  // "PinPull_1" for "Scenes/PinPull_1.json".
  static std::string NameFromPath(const std::string& path);

  // Loads now; the reason (also logged) when the scene is unknown or its file unusable.
  Expected<Scene*> LoadScene(const std::string& nameOrPath, LoadSceneMode mode);
  std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& nameOrPath, LoadSceneMode mode);
  std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene);

  int sceneCount() const;
  Scene* GetSceneAt(int index) const;
  Scene* GetSceneByName(const std::string& name) const;

  // Called by the frame loop: finishes parsed loads that may activate, and pending unloads.
  void ProcessLoads();

 private:
  struct Pending {
    std::shared_ptr<SceneOperation> operation;
    std::string path;
    LoadSceneMode mode;
    bool unload = false;
    Scene* unloadTarget = nullptr;
    std::future<std::shared_ptr<const Json>> parsed;
    std::shared_ptr<const Json> document;
    std::string parseError;
  };

  // The scene file for a name or path, or "" when the build list has none.
  std::string Resolve(const std::string& nameOrPath) const;
  Scene* Build(const std::string& path, const Json& document, LoadSceneMode mode, std::string& error);

  World& world_;
  std::vector<std::string> buildList_;
  std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace engine
