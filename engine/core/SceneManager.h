#pragma once
// Scenes by name: the build list of BuildSettings.json (boot scene first), loading (at once, or
// asynchronously with the file parsed off the main thread and activation held at 0.9 until
// allowed), unloading, and the list of loaded scenes in load order.
//
// An allowed asynchronous load builds its objects over as many frames as its activation budget
// asks (see SceneBuild), then hands each asset it loaded to the asset preparer (the graphics device
// copies pictures ahead of their first draw), one at a time within the budget, while the next one
// does its slow part on a worker thread (Asset::PrepareInBackground: pictures decode there): what is
// on screen stays there meanwhile, and the load is done in the frame whose creation hooks ran for
// the whole scene.
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Expected.h"
#include "engine/core/Reflection.h"

namespace engine {

class Asset;
class Scene;
class SceneBuild;
class Stopwatch;
class World;

enum class LoadSceneMode { Single, Additive };

class SceneOperation : public AsyncOperation {
 public:
  Scene* scene = nullptr;  // the loaded scene, once done (none when the load failed)
  std::string error;       // why the load failed, empty on success
};

// How much of the scene activations one frame may do; what is left goes on in the next frames.
// Without limits (the default) a load activates in the frame it is allowed to.
struct ActivationBudget {
  double milliseconds = std::numeric_limits<double>::infinity();
  // Objects made from the scene file; a template instance counts every object of its own.
  int objects = std::numeric_limits<int>::max();
  // Waits for a file still being parsed instead of trying again next frame, so that a load takes
  // the same frames on any machine (runs on a fixed frame time, whose frames must replay alike).
  bool waitForParsing = false;
};

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  // Reads {"scenes": ["Scenes/Boot.json", ...]} under the assets root.
  Status LoadBuildSettings();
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

  // At least one object a frame, so that every activation ends.
  void SetActivationBudget(ActivationBudget budget);
  // Makes an asset a loading scene brought in ready for use; none: nothing to make ready.
  using AssetPreparer = std::function<void(Asset&)>;
  void SetAssetPreparer(AssetPreparer preparer) { preparer_ = std::move(preparer); }
  const ActivationBudget& activationBudget() const { return budget_; }

  // Called by the frame loop: goes on with the activations of parsed loads that may activate, and
  // pending unloads. Returns the number of object nodes built.
  int ProcessLoads();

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
    Scene* scene = nullptr;  // being built
    std::unique_ptr<SceneBuild> build;
    bool built = false;  // every object and field; the assets are being prepared
    std::vector<std::shared_ptr<Asset>> loadedAssets;
    size_t preparedAssets = 0;
  };

  // The scene file for a name or path, or "" when the build list has none.
  std::string Resolve(const std::string& nameOrPath) const;
  // The scene a document makes, or the reason it is not a scene.
  Expected<Scene*> CreateSceneFor(const std::string& path, const Json& document, LoadSceneMode mode);
  Expected<Scene*> Build(const std::string& path, const Json& document, LoadSceneMode mode);
  // Goes on building next's scene within what is left of this frame's budget; false when the
  // budget ran out first. The operation's scene or error is set once it ends.
  bool ContinueActivation(Pending& next, const Stopwatch& frameClock, int& built);

  World& world_;
  std::vector<std::string> buildList_;
  std::vector<std::unique_ptr<Pending>> pending_;
  ActivationBudget budget_;
  AssetPreparer preparer_;
};

}  // namespace engine
