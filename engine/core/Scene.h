#pragma once
// A loaded scene: its name, its place in the build list and the objects it owns. Root objects
// are kept in creation order, which is the order every scene-wide search follows.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
 public:
  Scene(std::string name, std::string path, int buildIndex)
      : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  // The asset path of the scene file; empty for scenes made at run time.
  const std::string& path() const { return path_; }
  // Index in the build list, -1 for scenes outside it.
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<SceneObject*>& GetRootGameObjects() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  size_t objectCount() const { return objects_.size(); }

 private:
  friend class World;

  std::string name_, path_;
  int buildIndex_;
  bool loaded_ = true;
  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
};

}  // namespace engine
