/*
 * Loads assets from files under one root and caches them by asset path for the whole process.
 * TryLoad is the centre: it answers from the cache, or reads the file by its extension, stores the
 * result and turns exceptions into a failed Expected. An asset named in a JSON field comes back
 * into TryLoad through AssetReadContext, so one load can bring in a chain of others. The state is
 * shared without a lock, so its users must stay on one thread.
 */
#include "engine/core/Assets.h"

#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/JsonParse.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistration.h"

namespace engine {
namespace {

struct AssetState {
  std::filesystem::path root = "build/assets";
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
  std::map<std::string, Assets::Loader, std::less<>> loaders;
  // Only the presence of a key counts here; the stored value is not read.
  std::map<std::string, bool, std::less<>> absentResources;
  std::set<std::string, std::less<>> loading;             // paths being loaded now, to catch reference loops
  std::vector<std::shared_ptr<Asset>>* record = nullptr;  // the innermost AssetLoadRecord's list
};

// Built on first use, so loaders can be registered even during static initialisation.
AssetState& SharedAssetState() {
  static AssetState state;
  return state;
}

// References inside data assets can only name other assets.
class AssetReadContext final : public ReadContext {
 public:
  Object* ResolveObject(const Json&) override { throw FieldError("", "a data asset cannot refer to scene objects"); }
  Object* ComponentOf(Object*, const std::function<bool(Object*)>&) override { return nullptr; }
  std::shared_ptr<Asset> ResolveAsset(const Json& value, const std::type_info&) override {
    if (!value.is_string()) throw FieldError("", "expected an asset path, found " + value.dump());
    auto loaded = Assets::TryLoad(value.get<std::string>());
    // A reference that fails to load fails the asset holding it: LoadJsonAsset catches this and
    // adds the outer asset's path.
    if (!loaded) throw FieldError("", loaded.error());
    return *loaded;
  }
};

std::shared_ptr<Asset> LoadJsonAsset(const std::filesystem::path& file, const std::string& assetPath) {
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto parsed = ParseJson(text);
  if (!parsed) throw AssetError(assetPath + ": " + parsed.error());
  Json& document = *parsed;
  if (!document.is_object() || !document.contains("type") || !document["type"].is_string())
    throw AssetError(assetPath + ": expected an object with a \"type\" name");
  const std::string typeName = document["type"].get<std::string>();
  // Handled before the type registry, because a template's body is an "object" node kept as raw
  // JSON and not read into fields here.
  if (typeName == "Template") {
    auto asset = std::make_shared<Template>();
    if (!document.contains("object") || !document["object"].is_object())
      throw AssetError(assetPath + ": a template needs an \"object\" node");
    asset->object = std::move(document["object"]);
    return asset;
  }
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type || !type->IsA(Asset::StaticType()) || !type->CanCreate())
    throw AssetError(assetPath + ": unknown asset type \"" + typeName + "\"");
  // The cast relies on the IsA check above. The shared_ptr owns the asset from here, so a throw
  // further down releases it.
  std::shared_ptr<Asset> asset(static_cast<Asset*>(type->Create()));
  if (auto fields = document.find("fields"); fields != document.end()) {
    if (!fields->is_object()) throw AssetError(assetPath + ": fields: expected an object");
    // A misspelt member would silently keep its default; data assets name only real fields.
    for (const auto& [name, value] : fields->items()) {
      bool known = false;
      // No record is needed to list the fields: the pointer is null and the callback looks only at
      // the names.
      type->ForEachField(static_cast<const void*>(nullptr),
                         [&](const FieldInfo& f, const void*) { known |= f.name == name; });
      if (!known) throw AssetError(assetPath + ": fields: unknown field \"" + name + "\"");
    }
    AssetReadContext context;
    try {
      ReadRecordFields(*type, asset.get(), *fields, context);
    } catch (const FieldError& error) {
      throw AssetError(assetPath + ": fields." + error.what());
    }
  }
  try {
    // Runs even when the document has no "fields", so an asset left at its defaults is checked
    // too.
    asset->AfterRead();
  } catch (const FieldError& error) {
    throw AssetError(assetPath + ": fields." + error.what());
  }
  return asset;
}

}  // namespace

OSTRAK_REGISTER(Asset, "Asset") {}

// Cached entries are keyed by paths relative to the old root, so they are dropped with it;
// registered loaders stay.
void Assets::SetRoot(std::filesystem::path root) {
  SharedAssetState().root = std::move(root);
  ClearCache();
}

const std::filesystem::path& Assets::Root() { return SharedAssetState().root; }

std::filesystem::path Assets::FullPath(const std::string& assetPath) { return SharedAssetState().root / assetPath; }

bool Assets::Exists(const std::string& assetPath) {
  return SharedAssetState().cache.count(assetPath) || std::filesystem::is_regular_file(FullPath(assetPath));
}

// Goes to the disk on each call and leaves the cache alone.
std::optional<std::string> Assets::ReadText(const std::string& assetPath) {
  std::ifstream in(FullPath(assetPath), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Expected<std::shared_ptr<Asset>> Assets::TryLoad(const std::string& assetPath) {
  using Loaded = Expected<std::shared_ptr<Asset>>;
  AssetState& state = SharedAssetState();
  // Comes before the file checks, so an asset stored with Put is found without a file behind it.
  if (auto it = state.cache.find(assetPath); it != state.cache.end()) return Loaded::Ok(it->second);
  if (assetPath.find("..") != std::string::npos)
    return Loaded::Fail(assetPath + ": asset paths stay inside the assets root");
  const std::filesystem::path file = FullPath(assetPath);
  if (!std::filesystem::is_regular_file(file)) return Loaded::Fail(assetPath + ": no such asset");
  const std::string extension = file.extension().string();
  // The insert fails when this path is already being loaded further up the stack. If A names B and
  // B names A, the second request for A stops here and does not recurse for ever.
  if (!state.loading.insert(assetPath).second)
    return Loaded::Fail(assetPath + ": refers back to itself through other assets");
  // Takes the path out of the loading set on every way out, early returns and exceptions included.
  struct LoadingMark {
    AssetState& state;
    const std::string& path;
    ~LoadingMark() { state.loading.erase(path); }
  } mark{state, assetPath};
  try {
    std::shared_ptr<Asset> asset;
    if (extension == ".json") {
      asset = LoadJsonAsset(file, assetPath);
    } else if (auto loader = state.loaders.find(extension); loader != state.loaders.end()) {
      asset = loader->second(file);
    } else {
      return Loaded::Fail(assetPath + ": no loader for " + extension + " files");
    }
    if (!asset) return Loaded::Fail(assetPath + ": could not be read");
    asset->SetAssetPath(assetPath);
    // Reached only after a successful read, so a failure caches nothing and the next call tries
    // the file again.
    state.cache[assetPath] = asset;
    // Referenced assets finish loading inside their owner's load, so they stand before it in the
    // record.
    if (state.record) state.record->push_back(asset);
    return Loaded::Ok(std::move(asset));
  } catch (const std::exception& failure) {
    return Loaded::Fail(failure.what());
  }
}

// Saves the list in use and puts it back on destruction, so nested records must end in reverse
// order. The vector must outlive the record.
AssetLoadRecord::AssetLoadRecord(std::vector<std::shared_ptr<Asset>>& into) : previous_(SharedAssetState().record) {
  SharedAssetState().record = &into;
}

AssetLoadRecord::~AssetLoadRecord() { SharedAssetState().record = previous_; }

std::shared_ptr<Asset> Assets::Load(const std::string& assetPath) {
  auto loaded = TryLoad(assetPath);
  if (!loaded) {
    LogSink::Write(LogSeverity::Error, loaded.error());
    return nullptr;
  }
  return *loaded;
}

void Assets::RegisterLoader(const std::string& extension, Loader loader) {
  SharedAssetState().loaders[extension] = std::move(loader);
}

// The asset must not be null, as it is dereferenced at once. An entry already at this path is
// replaced, while its other holders keep the old asset.
void Assets::Put(const std::string& assetPath, std::shared_ptr<Asset> asset) {
  asset->SetAssetPath(assetPath);
  SharedAssetState().cache[assetPath] = std::move(asset);
}

int Assets::UnloadUnused() {
  // An asset released can be what held the next one (a material its pictures, a font its
  // material), so the sweep goes on until a pass frees nothing.
  int released = 0;
  for (bool freed = true; freed;) {
    const size_t before = SharedAssetState().cache.size();
    // A count of 1 means that only the cache holds the asset. With picture "a.png" held by unused
    // material "b.json", pass one skips the picture and frees the material, pass two frees the
    // picture, pass three finds nothing, and the result is 2.
    std::erase_if(SharedAssetState().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    const size_t gone = before - SharedAssetState().cache.size();
    released += static_cast<int>(gone);
    freed = gone > 0;
  }
#if defined(__GLIBC__)
  // A level's pictures and meshes are large blocks in the middle of the heap (with a software
  // renderer their device copies too); without a trim the allocator keeps their pages for ever.
  if (released > 0) malloc_trim(0);
#endif
  return released;
}

// Only the cache's references go: assets held elsewhere live on, and loading their path again
// makes a second object.
void Assets::ClearCache() {
  SharedAssetState().cache.clear();
  SharedAssetState().absentResources.clear();
}

std::shared_ptr<Asset> Resources::Load(const std::string& path) {
  // The order decides when several files share a name: "UI/Views/Splash" tries
  // "Resources/UI/Views/Splash.json" first.
  static const char* const kExtensions[] = {".json", ".png", ".wav", ".ttf", ".otf", ".bin"};
  auto& absent = SharedAssetState().absentResources;
  if (absent.count(path)) return nullptr;
  for (const char* extension : kExtensions) {
    const std::string assetPath = "Resources/" + path + extension;
    if (!Assets::Exists(assetPath)) continue;
    auto loaded = Assets::TryLoad(assetPath);
    if (loaded) return *loaded;
    // A file that exists but cannot be loaded is logged, and the remaining extensions still get
    // their turn.
    LogSink::Write(LogSeverity::Error, loaded.error());
  }
  // Later calls return at once until ClearCache forgets the path. Paths whose files failed to load
  // end up here too, so their errors are not logged on every call.
  absent[path] = true;
  return nullptr;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  Assets::UnloadUnused();
  auto operation = std::make_shared<AsyncOperation>();
  // Already complete when the caller receives it, so a callback assigned to completed afterwards
  // is not run; isDone answers true straight away.
  operation->Complete();
  return operation;
}

}  // namespace engine
