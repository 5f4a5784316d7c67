#pragma once
// Building objects from scene data and writing live objects back as data. Scene files, templates
// and copies of live objects all go through here.
//
// An object node: {"id": 1, "name": "Pin", "active": true, "layer": "Item", "position": [x, y, z],
// "rotation": [x, y, z] (Euler degrees) or [x, y, z, w], "scale": [x, y, z],
// "components": [{"type": "PinPullGame.Pin", "id": 2, "enabled": true, "fields": {...}}],
// "children": [...]}. A node with "template": "Prefabs/Pin.json" starts from that template; its
// other members then override the template's root (components matched by type), and its "parts"
// override objects inside it: {"parts": {"Handle/Knot": {"position": [0, 1, 0], "components": [...]}}}
// maps a path of names below the node to the members that change there (no templates or children).
// References in fields: an id of this file (an object id where a component of it is wanted is fine),
// assets by path. An object may also be named by a path of object names separated by '/': from
// the roots of the file ("Pins/Pin A/Handle"; in a template its root is the only root), or, with
// "./" or "../" in front, from the object that holds the component ("./Handle/Knot"). Paths see
// the objects that templates bring too, and must name exactly one object: a name shared by two
// siblings on the way is an error, as is a name that leads nowhere. Ids stay for what a path
// cannot name well (objects of one name side by side).
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"

namespace engine {

class Object;
class Scene;
class SceneObject;
class Template;
class Transform;

// A scene or asset file that cannot be used; the message names the file, the member and the fault.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Objects and assets outside the data being read that it refers to (copies of live objects).
struct ExternalReferences {
  std::vector<Object*> objects;
  std::vector<std::shared_ptr<Asset>> assets;
};

// Builds the nodes into scene under parent, then runs their creation hooks. Throws AssetError
// (with nothing left behind) when the data is unusable; source names the data in messages.
std::vector<SceneObject*> BuildObjects(Scene& scene, const Json& nodes, Transform* parent, const std::string& source,
                                       const ExternalReferences* externals = nullptr);

// A scene's objects built a piece at a time, so that a level can load over several frames while the
// one before it plays on: first every object node, then the components' fields (which may refer to
// any object of the file), and only once all of it stands the creation hooks of the whole scene
// together, so that it sees itself whole. Until then nothing of it runs, draws or collides. A step
// throws AssetError on unusable data, with nothing of the build left behind.
class SceneBuild {
 public:
  enum class Step { Object, Fields, Done };

  // Throws AssetError when nodes is not an array of object nodes.
  SceneBuild(Scene& scene, std::shared_ptr<const Json> nodes, std::string source);
  ~SceneBuild();
  SceneBuild(const SceneBuild&) = delete;
  SceneBuild& operator=(const SceneBuild&) = delete;

  // Does the next piece of work: builds one object (of a node, or one of a template instance's own,
  // which spreads over as many steps as it has objects and fields) or reads one component's fields;
  // Done when nothing is left.
  Step Next();
  // The objects the last step made (none or one), for a budget of objects a frame.
  int objectsInLastStep() const;
  // Runs the creation hooks of everything built, once Next has answered Done.
  void Activate();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Writes a live object tree as one node; references leaving the tree go to externals.
Json WriteObjectTree(const SceneObject& root, ExternalReferences& externals);

// Copies of templates and of live objects. Without a parent the copy is a root of the scene of the
// running component (or the active scene); with one it keeps the template's local placement.
SceneObject* Instantiate(const Template& original, Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);

}  // namespace engine
