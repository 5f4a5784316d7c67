/*
 * Turns JSON object nodes into live scene objects and writes live objects back as such nodes.
 * Building has two passes: nodes become objects first, with ids, names and components recorded on
 * the way, and component fields are read after that, since they may refer to an object built
 * later. Creation hooks are held during both passes and run over the finished roots, or the
 * objects are destroyed again if the data fails. BuildObjects does it in one call and SceneBuild
 * in steps, both through the same builder. Copying a live object writes it to JSON and builds
 * that.
 */
#include "engine/core/ObjectTree.h"

#include <map>
#include <string_view>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/core/World.h"

namespace engine {

OSTRAK_REGISTER(Template, "Template") { type.Base<Asset>(); }

namespace {

// Keeps creation hooks back while a tree is half built, and restores the previous state after.
class ActivationHold {
 public:
  // The earlier state is read before the hold is switched on. A hold inside another one therefore
  // puts back true when it ends, and only the outermost one lets activation go again.
  explicit ActivationHold(World& world) : world_(world), previous_(world.activationHeld()) {
    world.HoldActivation(true);
  }
  ~ActivationHold() { world_.HoldActivation(previous_); }

 private:
  World& world_;
  bool previous_;
};

// Holds plain pointers into the JSON it reads, from Queue until the last fields are read, so the
// document must stay alive and unmoved for that long. Node work must be finished before
// ReadNextFields is called, or ids and paths may not resolve yet.
class TreeBuilder final : public ReadContext {
 public:
  TreeBuilder(Scene& scene, std::string source, const ExternalReferences* externals)
      : scene_(scene), source_(std::move(source)), externals_(externals) {}

  // A node at the top of the data: paths of names start from these.
  SceneObject* BuildRoot(const Json& node, Transform* parent, const std::string& path) {
    SceneObject* root = BuildNode(node, parent, path);
    // Noted only when the whole subtree stands. That is early enough, because the roots are looked
    // up by name only while fields are read.
    NoteRoot(root);
    return root;
  }
  void NoteRoot(SceneObject* root) { roots_.push_back(root); }

  // Works off this node and its descendants and leaves alone whatever was queued before. With an
  // empty queue and a node with two children, below is 0, the queue goes to 1, then to 2 once the
  // node is finished, and the loop ends when it is back at 0. The template_ test is needed because
  // a node that places a template has already left the queue while its instance is still being
  // built.
  SceneObject* BuildNode(const Json& node, Transform* parent, const std::string& path) {
    const size_t below = queued_.size();
    Queue(node, parent, path);
    // The first object finished is the node's own: its children are queued only once it is.
    SceneObject* root = nullptr;
    while (queued_.size() > below || template_) {
      SceneObject* finished = BuildNextNode();
      if (!root) root = finished;
    }
    return root;
  }

  // Nodes wait here for BuildNextNode, the next one last, so that objects are made depth first in
  // child order whether a tree is built at once or a node at a time.
  void Queue(const Json& node, Transform* parent, std::string path) {
    // Stores the address of the node, not a copy of it.
    queued_.push_back({&node, parent, std::move(path)});
  }
  bool nodesQueued() const { return !queued_.empty() || template_; }
  // Objects made so far, those of a template instance still in progress included.
  int objectsMade() const { return made_ + (template_ ? template_->inner->objectsMade() : 0); }

  // Does the next piece of building: a plain node (queueing its children), or one piece of a
  // template instance, so that a big template spreads over as many steps as it has objects and
  // fields. Returns the node's object once it is finished, none while a template is in progress.
  SceneObject* BuildNextNode() {
    // An instance in progress is completed before another queued node is taken, which keeps the
    // depth-first order and means that one builder has at most one instance open.
    if (template_) return ContinueTemplate();
    // Moved out before the pop, because finishing the node pushes its children onto the same
    // vector and a reference to its last element would not survive that.
    QueuedNode next = std::move(queued_.back());
    queued_.pop_back();
    const Json& node = *next.node;
    if (!node.is_object()) Fail(next.path, "an object node must be a JSON object");
    if (auto t = node.find("template"); t != node.end()) {
      StartTemplate(*t, std::move(next));
      return ContinueTemplate();
    }
    // The name stays "New Object" when the node gives none.
    SceneObject* object = World::Current().NewObject(scene_, "New Object");
    // Recorded before the node's members are applied, so that Discard finds the object if one of
    // them turns out to be bad.
    built_.push_back(object);
    ++made_;
    // Parented before FinishNode sets the placement, so the local position, rotation and scale
    // from the data are written last and count relative to this parent.
    if (next.parent) World::Current().Reparent(object->transform(), next.parent);
    return FinishNode(*object, next);
  }

  void ReadFields() {
    while (ReadNextFields()) {
    }
  }

  // Reads one component's fields (once every node is built, as they may refer to any of them);
  // false when none is left.
  bool ReadNextFields() {
    // Entries are read in the order they were recorded, and the index moves on before the reading
    // starts. When one component is recorded twice, the later entry is applied over the earlier
    // one.
    if (fieldsRead_ == pending_.size()) return false;
    const PendingFields& pending = pending_[fieldsRead_++];
    // Paths starting with "." count from the object whose fields are being read.
    reading_ = pending.component;
    try {
      ReadRecordFields(pending.component->GetType(), pending.component, *pending.fields, *this);
      if (auto* transform = ComponentAs<Transform>(pending.component)) transform->MarkWorldStale();
    } catch (const FieldError& error) {
      // Cleared on the failing path as well, so that no relative path is resolved against a
      // component whose reading is over.
      reading_ = nullptr;
      const FieldError located = error.Within("fields");
      Fail(pending.path, located.Path() + ": " + located.Problem());
    }
    reading_ = nullptr;
    return true;
  }

  // Undoes a failed build: nothing of it ran a hook, so it goes silently.
  void Discard() {
    // The instance in progress goes first: its objects are still known only to the inner builder
    // and may hang below objects recorded here. A finished instance has handed its objects over to
    // built_, so they are not visited twice.
    if (template_) template_->inner->Discard();
    // Newest first, which takes children before their parents, as an object is recorded before its
    // children are built.
    for (auto it = built_.rbegin(); it != built_.rend(); ++it)
      if (Ref<SceneObject>(*it)) DestroyImmediate(*it);
  }

  // Accepts three forms: an integer id of this data, a path of names, or {"external": n}, an index
  // into the externals. The last form works only for copies of live objects; without externals, or
  // with an index past the end, it ends in the error below like any other unusable value.
  Object* ResolveObject(const Json& value) override {
    if (value.is_number_integer()) {
      auto it = ids_.find(value.get<int64_t>());
      if (it == ids_.end())
        throw FieldError("", "refers to object id " + value.dump() + ", which this file does not have");
      return it->second;
    }
    if (value.is_string()) return ResolvePath(value.get<std::string>());
    if (value.is_object() && value.contains("external") && externals_) {
      const size_t index = value["external"].get<size_t>();
      if (index < externals_->objects.size()) return externals_->objects[index];
    }
    throw FieldError("", "expected an object id or a path of names, found " + value.dump());
  }

  // Starts from an object or from one of its components and gives the first component, in the
  // object's own order, that isWanted accepts. Null means that the target is neither of the two or
  // that no component fits.
  Object* ComponentOf(Object* target, const std::function<bool(Object*)>& isWanted) override {
    SceneObject* object = dynamic_cast<SceneObject*>(target);
    if (!object)
      if (auto* component = dynamic_cast<Component*>(target)) object = &component->sceneObject();
    if (!object) return nullptr;
    for (const auto& c : object->components())
      if (isWanted(c.get())) return c.get();
    return nullptr;
  }

  // A string is loaded as an asset path, while {"external_asset": n} picks the asset that a live
  // object already held. The wanted type is not looked at here.
  std::shared_ptr<Asset> ResolveAsset(const Json& value, const std::type_info&) override {
    if (value.is_string()) {
      auto loaded = Assets::TryLoad(value.get<std::string>());
      if (!loaded) throw FieldError("", loaded.error());
      return *loaded;
    }
    if (value.is_object() && value.contains("external_asset") && externals_) {
      const size_t index = value["external_asset"].get<size_t>();
      if (index < externals_->assets.size()) return externals_->assets[index];
    }
    throw FieldError("", "expected an asset path, found " + value.dump());
  }

  const std::vector<SceneObject*>& built() const { return built_; }

 private:
  struct PendingFields {
    Component* component;
    const Json* fields;
    std::string path;
  };
  struct QueuedNode {
    const Json* node;
    // Null for a node that becomes a root of the scene.
    Transform* parent;
    std::string path;
  };

  // Walks the names of path from the file's roots, or from the reading component's object when the
  // path starts with "." or "..".
  SceneObject* ResolvePath(const std::string& path) const {
    // For "Pins/Pin A/Handle" the slash is at 4, so "Pins" is looked up among the roots and "Pin
    // A/Handle" is followed below it. Without a slash the root itself is the answer. A relative
    // path is passed on whole, since Step understands "." and ".." itself.
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    if (first == "." || first == "..") {
      if (!reading_) throw FieldError("", "the path \"" + path + "\" is relative, but no component is being read");
      return Descend(reading_->sceneObject(), path, path);
    }
    SceneObject* root = OnlyOne(roots_, first, [&](const std::string& problem) {
      return FieldError("", "the path \"" + path + "\" " + problem);
    });
    return slash == std::string::npos ? root : Descend(*root, path.substr(slash + 1), path);
  }

  // The object that path (names separated by '/', "." and ".." allowed) names below from.
  static SceneObject* Descend(SceneObject& from, const std::string& path, const std::string& wholePath) {
    SceneObject* current = &from;
    for (size_t start = 0;;) {
      const size_t slash = path.find('/', start);
      // For "../Knot" the first round finds the slash at 2 and steps "..", then start is 3 and the
      // rest, "Knot", is the last step. An empty part, as in "A//B", is looked up as an object
      // with an empty name.
      current = Step(*current, std::string_view(path).substr(start, slash == std::string::npos ? slash : slash - start),
                     wholePath);
      if (slash == std::string::npos) return current;
      start = slash + 1;
    }
  }

  static SceneObject* Step(SceneObject& current, std::string_view name, const std::string& path) {
    // Returns the error instead of throwing it, so that it can also serve OnlyOne, which does the
    // throwing. The message quotes the whole path, not just the part that failed.
    const auto fail = [&](const std::string& problem) -> FieldError {
      return FieldError("", "the path \"" + path + "\" " + problem);
    };
    if (name == ".") return &current;
    if (name == "..") {
      Transform* parent = current.transform().parent();
      if (!parent) throw fail("climbs above the top of \"" + current.name() + "\"");
      return &parent->sceneObject();
    }
    std::vector<SceneObject*> children;
    for (Transform* child : current.transform().children()) children.push_back(&child->sceneObject());
    return OnlyOne(children, name,
                   [&](const std::string& problem) { return fail(problem + " under \"" + current.name() + "\""); });
  }

  // Goes on searching after the first match, because a second object of the same name must be an
  // error and not a silent choice of the first. The caller's error function adds the path to the
  // problem.
  template <class MakeError>
  static SceneObject* OnlyOne(const std::vector<SceneObject*>& objects, std::string_view name, const MakeError& error) {
    SceneObject* found = nullptr;
    for (SceneObject* object : objects) {
      if (object->name() != name) continue;
      if (found) throw error("is ambiguous: two objects are named \"" + std::string(name) + "\"");
      found = object;
    }
    if (!found) throw error("leads nowhere: no object is named \"" + std::string(name) + "\"");
    return found;
  }

  // Gives messages such as "source: objects[0].children[2]: problem". AssetError is not among the
  // types that ApplyObjectMembers catches, so a Fail inside its try block passes through without a
  // second path in front.
  [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
    throw AssetError(source_ + ": " + path + ": " + problem);
  }

  // A node's own members, then its children queued and, on a template instance, the overrides of
  // its parts.
  SceneObject* FinishNode(SceneObject& object, const QueuedNode& placed) {
    const Json& node = *placed.node;
    // Comes before the parts, so "./" overrides aside, the node's own object already has its new
    // name and components when its parts are looked up.
    ApplyObjectMembers(object, node, placed.path);
    if (auto children = node.find("children"); children != node.end()) {
      if (!children->is_array()) Fail(placed.path + ".children", "expected an array");
      // Pushed last to first because the queue is taken from its end: of three children, [2], [1]
      // and [0] are pushed, and [0] is built next, with its whole subtree before [1].
      for (size_t i = children->size(); i-- > 0;)
        Queue((*children)[i], &object.transform(), placed.path + ".children[" + std::to_string(i) + "]");
    }
    // A template's own objects are all built by now, so its parts can take their overrides.
    if (auto parts = node.find("parts"); parts != node.end()) {
      // The node's own "children" are only queued at this point, so a part path cannot reach them;
      // it sees what the template brought.
      if (!parts->is_object()) Fail(placed.path + ".parts", "expected an object of paths to object members");
      for (const auto& [partPath, members] : parts->items()) {
        const std::string where = placed.path + ".parts[\"" + partPath + "\"]";
        if (!members.is_object()) Fail(where, "expected the members of an object node");
        if (members.contains("template") || members.contains("children") || members.contains("parts"))
          Fail(where, "a part takes only the members of its own object, not templates or children");
        SceneObject* part = nullptr;
        try {
          part = Descend(object, partPath, partPath);
        } catch (const FieldError& error) {
          Fail(where, error.Problem());
        }
        // An "id" given here goes into the placing file's ids, which lets that file refer to an
        // object inside the template by number.
        ApplyObjectMembers(*part, members, where);
      }
    }
    return &object;
  }

  void StartTemplate(const Json& templatePath, QueuedNode placed) {
    if (!templatePath.is_string()) Fail(placed.path + ".template", "expected an asset path");
    auto loaded = Assets::TryLoad(templatePath.get<std::string>());
    if (!loaded) Fail(placed.path + ".template", loaded.error());
    auto asset = std::dynamic_pointer_cast<Template>(*loaded);
    if (!asset) Fail(placed.path + ".template", "not a template");
    // The template's ids are its own; only its root is known to this file (by the node's id).
    auto progress = std::make_unique<TemplateInProgress>();
    // Gets no externals, so the template's data can refer only to its own objects and to assets by
    // path. A template placed inside this one is handled the same way by the inner builder.
    progress->inner = std::make_unique<TreeBuilder>(scene_, asset->AssetPath(), nullptr);
    progress->inner->Queue(asset->object, placed.parent, "object");
    // Only the pointer moves; the asset and the node queued just above stay where they are, kept
    // alive by this pointer until the instance is finished.
    progress->asset = std::move(asset);
    progress->placed = std::move(placed);
    // Set last, so a template that cannot be loaded leaves no half-filled instance behind.
    template_ = std::move(progress);
  }

  // One piece of the template instance in progress: one of its objects, else one component's
  // fields, and once none is left the placing node's own members, children and parts.
  SceneObject* ContinueTemplate() {
    TemplateInProgress& progress = *template_;
    TreeBuilder& inner = *progress.inner;
    if (inner.nodesQueued()) {
      SceneObject* finished = inner.BuildNextNode();
      // The inner builder answers null while a nested template is under way, so the first object
      // it returns is the template's root. It is noted as a root so that paths in the template's
      // own fields can start from it.
      if (finished && !progress.root) {
        progress.root = finished;
        inner.NoteRoot(finished);
      }
      return nullptr;
    }
    // The template's fields are read before the placing node is applied. Its paths thus see the
    // names the template gave, and the placing node's fields, read later by this builder, win over
    // the template's.
    if (inner.ReadNextFields()) return nullptr;
    // From here on this builder owns up to the instance's objects, both for Discard and for the
    // count.
    built_.insert(built_.end(), inner.built().begin(), inner.built().end());
    made_ += inner.objectsMade();
    // Empties template_ before FinishNode runs, so the objects just added to made_ are not counted
    // a second time through the inner builder. The local pointer keeps the placing node's record
    // alive until FinishNode returns.
    const std::unique_ptr<TemplateInProgress> done = std::move(template_);
    return FinishNode(*done->root, done->placed);
  }

  // Serves plain nodes, roots of template instances and parts alike. Members that are absent leave
  // the object as it is, which is what makes a template's values show through.
  void ApplyObjectMembers(SceneObject& object, const Json& node, const std::string& path) {
    try {
      if (auto v = node.find("id"); v != node.end()) {
        if (!v->is_number_integer()) Fail(path + ".id", "expected an integer");
        // emplace refuses a key that is already there, which is how a repeated id is noticed.
        // Components share this map, so an object and a component cannot have the same id either.
        if (!ids_.emplace(v->get<int64_t>(), &object).second) Fail(path + ".id", "id " + v->dump() + " is used twice");
      }
      if (auto v = node.find("name"); v != node.end()) object.SetName(v->get<std::string>());
      if (auto v = node.find("active"); v != node.end()) object.SetActive(v->get<bool>());
      if (auto v = node.find("layer"); v != node.end()) {
        const int layer = v->is_string() ? Layers::NameToLayer(v->get<std::string>()) : v->get<int>();
        // Names and numbers go through the same range test: valid layers are 0 to kCount - 1.
        if (layer < 0 || layer >= Layers::kCount) Fail(path + ".layer", "no layer " + v->dump());
        object.SetLayer(layer);
      }
      PlainContext plain;
      Transform& t = object.transform();
      // Starts from the current placement, so a node that gives only "position" keeps the rotation
      // and scale it had, those of the template included.
      glm::vec3 position = t.localPosition(), scale = t.localScale();
      glm::quat rotation = t.localRotation();
      if (auto v = node.find("position"); v != node.end()) JsonCodec<glm::vec3>::Read(position, *v, plain);
      if (auto v = node.find("rotation"); v != node.end()) JsonCodec<glm::quat>::Read(rotation, *v, plain);
      if (auto v = node.find("scale"); v != node.end()) JsonCodec<glm::vec3>::Read(scale, *v, plain);
      t.SetLocalPosition(position);
      t.SetLocalRotation(rotation);
      t.SetLocalScale(scale);
    } catch (const FieldError& error) {
      Fail(path, error.what());
    } catch (const Json::exception& error) {
      Fail(path, error.what());
    }
    if (auto components = node.find("components"); components != node.end()) {
      if (!components->is_array()) Fail(path + ".components", "expected an array");
      for (size_t i = 0; i < components->size(); ++i)
        AddComponent(object, (*components)[i], path + ".components[" + std::to_string(i) + "]");
    }
  }

  // Fields are only checked and recorded here, not read, since the objects they refer to may not
  // exist yet.
  void AddComponent(SceneObject& object, const Json& entry, const std::string& path) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      Fail(path, "a component needs a \"type\" name");
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // The transform is refused as an entry because it is set through the node's position, rotation
    // and scale.
    if (!type || !type->IsA(Component::StaticType()) || type == &Transform::StaticType())
      Fail(path, "unknown component type \"" + typeName + "\"");
    if (!type->CanCreate()) Fail(path, "component type \"" + typeName + "\" is abstract");
    // A template instance may name a component its root already has: then only its fields change.
    Component* component = nullptr;
    // Compares the exact type: a component of a derived type does not count as a match, and a new
    // one is added beside it.
    for (const auto& existing : object.components())
      if (&existing->GetType() == type) component = existing.get();
    if (!component) component = object.AddComponent(*type);
    if (auto v = entry.find("enabled"); v != entry.end()) {
      if (!v->is_boolean()) Fail(path + ".enabled", "expected a boolean");
      component->SetEnabled(v->get<bool>());
    }
    if (auto v = entry.find("id"); v != entry.end()) {
      if (!v->is_number_integer()) Fail(path + ".id", "expected an integer");
      if (!ids_.emplace(v->get<int64_t>(), component).second) Fail(path + ".id", "id " + v->dump() + " is used twice");
    }
    if (auto fields = entry.find("fields"); fields != entry.end()) {
      if (!fields->is_object()) Fail(path + ".fields", "expected an object");
      // Checked while the nodes are still being built, so a misspelt field name stops the build
      // before this builder reads its fields.
      CheckFieldNames(*type, *fields, path + " (" + typeName + ")");
      pending_.push_back({component, &*fields, path + " (" + typeName + ")"});
    }
  }

  void CheckFieldNames(const TypeInfo& type, const Json& fields, const std::string& path) const {
    std::map<std::string, bool, std::less<>> known;
    // Only the field descriptions are wanted, so there is no record to point at: the pointer is
    // null and the callback ignores what it is given for the value.
    type.ForEachField(static_cast<const void*>(nullptr),
                      [&](const FieldInfo& f, const void*) { known[f.name] = true; });
    for (const auto& [name, value] : fields.items())
      if (!known.count(name)) Fail(path, "unknown field \"" + name + "\"");
  }

  Scene& scene_;
  std::string source_;
  // Null unless a live object is being copied.
  const ExternalReferences* externals_;
  // Objects and components by their id in this data; a template's inner builder has a map of its
  // own.
  std::unordered_map<int64_t, Object*> ids_;
  std::vector<PendingFields> pending_;
  // Index of the next entry of pending_ to read; equal to its size when none is left.
  size_t fieldsRead_ = 0;
  // A template instance being built a piece at a time, by a builder of its own (its ids are its
  // own), and the node that placed it, finished once the template's objects and fields are done.
  struct TemplateInProgress {
    std::shared_ptr<const Template> asset;  // owns the nodes being read
    std::unique_ptr<TreeBuilder> inner;
    QueuedNode placed;
    SceneObject* root = nullptr;
  };

  std::vector<QueuedNode> queued_;
  std::unique_ptr<TemplateInProgress> template_;
  // Leaves out the instance in progress, which objectsMade adds.
  int made_ = 0;
  // In creation order, parents before their children; Discard relies on it.
  std::vector<SceneObject*> built_;
  std::vector<SceneObject*> roots_;
  // Null except while ReadNextFields is reading a component; relative paths start from its object.
  Component* reading_ = nullptr;
};

// Numbers the whole tree before writing any of it, so that a field can refer to an object or
// component that is written further on.
class TreeWriter final : public WriteContext {
 public:
  TreeWriter(const SceneObject& root, ExternalReferences& externals) : externals_(externals) { Number(root); }

  Json WriteNode(const SceneObject& object) {
    Json node = Json::object();
    node["id"] = ids_.at(&object);
    node["name"] = object.name();
    node["active"] = object.activeSelf();
    node["layer"] = object.layer();
    PlainContext plain;
    const Transform& t = object.transform();
    JsonCodec<glm::vec3>::Write(t.localPosition(), node["position"], plain);
    JsonCodec<glm::quat>::Write(t.localRotation(), node["rotation"], plain);
    JsonCodec<glm::vec3>::Write(t.localScale(), node["scale"], plain);
    Json components = Json::array();
    // Starts at 1, as Number does: the transform has no entry of its own, its values being written
    // as the node's placement.
    for (size_t i = 1; i < object.components().size(); ++i) {
      const Component& c = *object.components()[i];
      if (c.isDestroyed()) continue;
      Json entry = Json::object();
      entry["type"] = c.GetType().Name();
      entry["id"] = ids_.at(&c);
      entry["enabled"] = c.enabled();
      Json fields = Json::object();
      // Passing this writer along brings references in the fields to ObjectReference and
      // AssetReference.
      WriteRecordFields(c.GetType(), &c, fields, *this);
      entry["fields"] = std::move(fields);
      components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    Json children = Json::array();
    for (const Transform* child : t.children())
      if (!child->sceneObject().IsDestroyed()) children.push_back(WriteNode(child->sceneObject()));
    node["children"] = std::move(children);
    return node;
  }

  Json ObjectReference(const Object* target) override {
    // A target inside the tree becomes its id, so a copy refers to its own counterpart. One
    // outside is appended to the externals and written as its index, the first as {"external": 0},
    // so a copy refers to the same live object.
    if (auto it = ids_.find(target); it != ids_.end()) return it->second;
    externals_.objects.push_back(const_cast<Object*>(target));
    return Json{{"external", externals_.objects.size() - 1}};
  }

  Json AssetReference(const std::shared_ptr<Asset>& asset) override {
    // The pointer itself is kept, so the copy shares the asset and needs no path to find it again.
    externals_.assets.push_back(asset);
    return Json{{"external_asset", externals_.assets.size() - 1}};
  }

 private:
  void Number(const SceneObject& object) {
    // Ids follow the size of the map, which has two entries for each object. An object with two
    // further components takes 1 for itself and its transform, then 3 and 4, and its first child
    // takes 5. Ids are unique but not consecutive.
    const int64_t id = static_cast<int64_t>(ids_.size()) + 1;
    ids_[&object] = id;
    // A reference to a transform is written as its object, which the reader turns back into it.
    ids_[&object.transform()] = id;
    for (size_t i = 1; i < object.components().size(); ++i)
      ids_[object.components()[i].get()] = static_cast<int64_t>(ids_.size()) + 1;
    for (const Transform* child : object.transform().children()) Number(child->sceneObject());
  }

  ExternalReferences& externals_;
  std::unordered_map<const Object*, int64_t> ids_;
};

// A parent decides first, so that a child lands in its parent's scene. With no parent, running
// component or active scene, a new scene is created rather than failing.
Scene& SceneForNewRoot(Transform* parent) {
  World& world = World::Current();
  if (parent) return *parent->sceneObject().scene();
  if (Component* running = world.currentComponent()) return *running->sceneObject().scene();
  if (!world.activeScene()) return world.CreateScene("Untitled");
  return *world.activeScene();
}

}  // namespace

std::vector<SceneObject*> BuildObjects(Scene& scene, const Json& nodes, Transform* parent, const std::string& source,
                                       const ExternalReferences* externals) {
  if (!nodes.is_array()) throw AssetError(source + ": objects: expected an array of object nodes");
  World& world = World::Current();
  std::vector<SceneObject*> roots;
  {
    // The inner block ends the hold before activationHeld is asked below; inside it the answer
    // would be true. If it is still true afterwards, an outer hold is in force and the hooks are
    // left to whoever holds it.
    ActivationHold hold(world);
    TreeBuilder builder(scene, source, externals);
    try {
      for (size_t i = 0; i < nodes.size(); ++i)
        roots.push_back(builder.BuildRoot(nodes[i], parent, "objects[" + std::to_string(i) + "]"));
      // Waits for all roots, since fields under the first may refer to objects under the last.
      builder.ReadFields();
    } catch (...) {
      // Runs while activation is still held, before the exception leaves the block.
      builder.Discard();
      throw;
    }
  }
  if (!world.activationHeld())
    for (SceneObject* root : roots)
      if (Ref<SceneObject>(root)) world.ActivateTree(*root);
  return roots;
}

struct SceneBuild::State {
  State(Scene& scene, std::shared_ptr<const Json> document, std::string source)
      : nodes(std::move(document)), builder(scene, std::move(source), nullptr) {}
  // Declared before the builder and so destroyed after it, because the builder points into this
  // document.
  std::shared_ptr<const Json> nodes;
  TreeBuilder builder;
  std::vector<SceneObject*> roots;
  int objectsInLastStep = 0;
};

SceneBuild::SceneBuild(Scene& scene, std::shared_ptr<const Json> nodes, std::string source) {
  if (!nodes || !nodes->is_array()) throw AssetError(source + ": objects: expected an array of object nodes");
  state_ = std::make_unique<State>(scene, std::move(nodes), std::move(source));
  const Json& list = *state_->nodes;
  // Pushed in reverse so that the first node is built first. Nothing is created in the scene until
  // Next is called.
  for (size_t i = list.size(); i-- > 0;) state_->builder.Queue(list[i], nullptr, "objects[" + std::to_string(i) + "]");
}

// Defined here because destroying the unique_ptr needs the complete State.
SceneBuild::~SceneBuild() = default;

SceneBuild::Step SceneBuild::Next() {
  // Held for this step only: whatever else runs between the steps creates objects as usual.
  ActivationHold hold(World::Current());
  TreeBuilder& builder = state_->builder;
  // Reset first, so that steps which only read fields report no objects.
  state_->objectsInLastStep = 0;
  try {
    if (builder.nodesQueued()) {
      // The difference covers template instances too. In the step that completes an instance of
      // three objects the count is 3 before and after, so it reports 0, as those objects were
      // reported when they were made.
      const int before = builder.objectsMade();
      SceneObject* object = builder.BuildNextNode();
      state_->objectsInLastStep = builder.objectsMade() - before;
      // The object is null while an instance is in progress. A finished one without a parent comes
      // from the top of the data, and must be noted before fields are read, as paths of names
      // start there.
      if (object && !object->transform().parent()) {
        state_->roots.push_back(object);
        builder.NoteRoot(object);
      }
      // Also the answer for a step that read one component's fields inside a template instance;
      // Fields stands for those recorded by the outer builder.
      return Step::Object;
    }
    return builder.ReadNextFields() ? Step::Fields : Step::Done;
  } catch (...) {
    builder.Discard();
    throw;
  }
}

int SceneBuild::objectsInLastStep() const { return state_->objectsInLastStep; }

void SceneBuild::Activate() {
  World& world = World::Current();
  if (world.activationHeld()) return;
  for (SceneObject* root : state_->roots)
    if (Ref<SceneObject>(root)) world.ActivateTree(*root);
}

// New entries are appended to externals and the written indexes count from its start, so the same
// lists must be handed to BuildObjects with the node.
Json WriteObjectTree(const SceneObject& root, ExternalReferences& externals) {
  TreeWriter writer(root, externals);
  return writer.WriteNode(root);
}

// The node goes in as the only element of an array, so exactly one root comes back and front() has
// something to return.
SceneObject* Instantiate(const Template& original, Transform* parent) {
  return BuildObjects(SceneForNewRoot(parent), Json::array({original.object}), parent,
                      original.AssetPath().empty() ? "template" : original.AssetPath())
      .front();
}

// Copies by way of JSON: references within the original lead to the copy's own objects, and those
// leading out of it still mean the same live objects and assets. The local placement is kept, so
// under another parent the copy may stand elsewhere in the world.
SceneObject* Instantiate(const SceneObject& original, Transform* parent) {
  ExternalReferences externals;
  Json node = WriteObjectTree(original, externals);
  return BuildObjects(SceneForNewRoot(parent), Json::array({std::move(node)}), parent, "copy of " + original.name(),
                      &externals)
      .front();
}

SceneObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
  // Works on a copy of the node, as the template is shared by its other instances.
  Json node = original.object;
  PlainContext plain;
  glm::vec3 p = position;
  glm::quat r = rotation;
  // Position and rotation are given in world space but the node holds local values. Under a parent
  // turned 90 degrees about y, a wanted rotation of 90 degrees about y becomes no local rotation
  // at all. The scale stays the template's.
  if (parent) {
    p = parent->InverseTransformPoint(position);
    r = glm::inverse(parent->rotation()) * rotation;
  }
  JsonCodec<glm::vec3>::Write(p, node["position"], plain);
  JsonCodec<glm::quat>::Write(r, node["rotation"], plain);
  return BuildObjects(SceneForNewRoot(parent), Json::array({std::move(node)}), parent, original.AssetPath()).front();
}

}  // namespace engine
