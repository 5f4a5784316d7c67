/*
 * Turns the entries of a bundle into live engine assets, one name at a time and on demand.
 * LoadFromMemory only parses the bytes into entries_; LoadAsset answers from made_ or passes the
 * entry to Make, which builds a font from its raw data and other types through ReadDataAsset. Make
 * calls itself for a font's material, so a material shared by several fonts is made once. The code
 * below Make reports failure by throwing; Make logs the reason and returns null.
 */
#include "sdk/ResourceBundle.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/JsonParse.h"
#include "engine/core/ReadContext.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "sdk/Logger.h"

namespace {

// Assets inside a bundle may refer to assets of the game's folder by path, never to scene objects.
class BundleReadContext final : public engine::ReadContext {
 public:
  engine::Object* ResolveObject(const engine::Json&) override {
    throw engine::FieldError("", "a bundled asset cannot refer to scene objects");
  }
  engine::Object* ComponentOf(engine::Object*, const std::function<bool(engine::Object*)>&) override { return nullptr; }
  // The path goes to engine::Assets and not to this bundle's Find, so a document's fields are not
  // matched against sibling entries. A font's material is the one link resolved by entry name, in
  // Make.
  std::shared_ptr<engine::Asset> ResolveAsset(const engine::Json& value, const std::type_info&) override {
    if (!value.is_string()) throw engine::FieldError("", "expected an asset path, found " + value.dump());
    auto loaded = engine::Assets::TryLoad(value.get<std::string>());
    if (!loaded) throw engine::FieldError("", loaded.error());
    return *loaded;
  }
};

// Refuses by throwing, before anything is created if the type is wrong. A document without
// "fields" is accepted and keeps the type's defaults.
std::shared_ptr<engine::Asset> ReadDataAsset(const ResourceBundleEntry& entry) {
  const auto parsed = engine::ParseJson(entry.data);
  if (!parsed) throw std::runtime_error(parsed.error());
  const engine::Json& document = *parsed;
  if (!document.is_object()) throw std::runtime_error("expected a JSON object");
  if (document.value("type", std::string()) != entry.type)
    throw std::runtime_error("the data is not of the indexed type " + entry.type);
  const engine::TypeInfo* type = engine::TypeRegistry::Find(entry.type);
  // The IsA test is what makes the static_cast to Asset below valid.
  if (!type || !type->IsA(engine::Asset::StaticType()) || !type->CanCreate())
    throw std::runtime_error("unknown asset type " + entry.type);
  // Owned from here on, so a throw while the fields are read still frees the half-filled asset.
  std::shared_ptr<engine::Asset> asset(static_cast<engine::Asset*>(type->Create()));
  if (auto fields = document.find("fields"); fields != document.end()) {
    if (!fields->is_object()) throw std::runtime_error("fields: expected an object");
    // As in the assets folder: a misspelt member would silently keep its default.
    for (const auto& member : fields->items()) {
      // A named reference, not a structured binding: clang 14 cannot capture bindings in lambdas.
      const std::string& name = member.key();
      bool known = false;
      // No instance is needed, since the lambda looks only at the field descriptions. It uses |=
      // because later fields are still visited after a match and must not reset it.
      type->ForEachField(static_cast<const void*>(nullptr),
                         [&](const engine::FieldInfo& field, const void*) { known |= field.name == name; });
      if (!known) throw std::runtime_error("fields: unknown field \"" + name + "\"");
    }
    BundleReadContext context;
    try {
      engine::ReadRecordFields(*type, asset.get(), *fields, context);
      asset->AfterRead();
    } catch (const engine::FieldError& error) {
      throw std::runtime_error(std::string("fields.") + error.what());
    }
  }
  return asset;
}

}  // namespace

// The entries own copies of their data, so the caller may release the bytes afterwards. Unreadable
// asset data does not fail here but on the first LoadAsset of that name.
engine::Expected<std::shared_ptr<ResourceBundle>> ResourceBundle::LoadFromMemory(std::string_view bytes) {
  using Loaded = engine::Expected<std::shared_ptr<ResourceBundle>>;
  auto entries = ResourceBundleFile::Read(bytes);
  if (!entries) return Loaded::Fail(entries.error());
  auto bundle = std::make_shared<ResourceBundle>();
  bundle->entries_ = std::move(entries).value();
  return Loaded::Ok(std::move(bundle));
}

std::vector<std::string> ResourceBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const ResourceBundleEntry& entry : entries_) names.push_back(entry.name);
  return names;
}

// The pointer refers into entries_ and is valid only until Unload clears them.
const ResourceBundleEntry* ResourceBundle::Find(std::string_view name) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.name == name; });
  return it == entries_.end() ? nullptr : &*it;
}

std::shared_ptr<engine::Asset> ResourceBundle::LoadAsset(std::string_view name) {
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  const ResourceBundleEntry* entry = Find(name);
  if (!entry) {
    Ostrak::Logger::Error(unloaded_ ? "The bundle is unloaded; cannot load " + std::string(name)
                                    : "The bundle has no asset " + std::string(name),
                          TAG);
    return nullptr;
  }
  // The names under construction for this one request, outermost first.
  std::vector<std::string> making;
  return Make(*entry, making);
}

// Example: font "a" with material "a" enters, records "a", finds itself and calls Make again; that
// call sees "a" in making and returns null, so the outer call throws, logs and returns null too.
std::shared_ptr<engine::Asset> ResourceBundle::Make(const ResourceBundleEntry& entry,
                                                    std::vector<std::string>& making) {
  if (auto it = made_.find(entry.name); it != made_.end()) return it->second;
  // A font naming itself (or a circle of them) as its material would never end.
  if (std::find(making.begin(), making.end(), entry.name) != making.end()) {
    Ostrak::Logger::Error(entry.name + " - refers to itself", TAG);
    return nullptr;
  }
  making.push_back(entry.name);
  std::shared_ptr<engine::Asset> asset;
  try {
    if (entry.type == "Font") {
      auto font = std::make_shared<engine::Font>();
      if (const engine::Status loaded = font->LoadFromMemory(entry.data); !loaded)
        throw std::runtime_error(loaded.error());
      if (!entry.material.empty()) {
        const ResourceBundleEntry* material = Find(entry.material);
        auto made = material ? std::dynamic_pointer_cast<engine::Material>(Make(*material, making)) : nullptr;
        if (!made) throw std::runtime_error("its material " + entry.material + " is missing or not a material");
        font->SetMaterial(std::move(made));
      }
      asset = std::move(font);
    } else {
      asset = ReadDataAsset(entry);
    }
  } catch (const std::exception& failure) {
    Ostrak::Logger::Error(entry.name + " - " + failure.what(), TAG);
    asset = nullptr;
  }
  // Reached after success and after a caught failure alike, so making again holds just the
  // callers' names.
  making.pop_back();
  // Failures are not remembered: a later request tries again and logs again.
  if (asset) made_.emplace(entry.name, asset);
  return asset;
}

void ResourceBundle::Unload() {
  // clear alone would keep the vector's capacity, hence the shrink request after it.
  entries_.clear();
  entries_.shrink_to_fit();
  made_.clear();
  unloaded_ = true;
}
