/*
 * Keeps the table of built-in shader descriptions and answers lookups by name. The table is built
 * on first use and never changed afterwards, so the pointers and references given out stay good
 * for the rest of the run. Find looks only in this table, Get builds on Find and falls back to a
 * default, and Resolve tries Find first and then goes to the asset loader. An unknown name
 * therefore yields null, SimpleLit or a failure reason, depending on the call.
 */
#include "engine/render/Shader.h"

#include "engine/core/Assets.h"
#include "engine/render/ShaderAsset.h"

namespace engine {
namespace {

ShaderProperty ColorProperty(const char* name, glm::vec4 value = glm::vec4(1)) {
  return {name, ShaderPropertyType::Color, value, ""};
}
// The number sits in x with the other components zero, so every property type shares one vec4
// default.
ShaderProperty FloatProperty(const char* name, float value) {
  return {name, ShaderPropertyType::Float, glm::vec4(value, 0, 0, 0), ""};
}
ShaderProperty VectorProperty(const char* name, glm::vec4 value) {
  return {name, ShaderPropertyType::Vector, value, ""};
}
ShaderProperty TextureProperty(const char* name, const char* fallback = "White") {
  return {name, ShaderPropertyType::Texture, glm::vec4(0), fallback};
}
// Scale 1, 1 in the first two components and offset 0, 0 in the last two leave texture coordinates
// unchanged.
const ShaderProperty kST = VectorProperty("_MainTex_ST", {1, 1, 0, 0});

// Entries are filled by position, following the member order of ShaderInfo: name, queue, blend,
// cull, zWrite, zTest, lit, properties, keywords. Reordering those members, or slipping a new bool
// between them, would shift values here without a compile error. The two source lists come last
// and are left out, so they stay empty for built-ins.
std::vector<ShaderInfo> BuildLibrary() {
  std::vector<ShaderInfo> all;
  const auto add = [&](ShaderInfo info) { all.push_back(std::move(info)); };
  const ShaderProperty color = ColorProperty("_Color"), mainTex = TextureProperty("_MainTex");

  add({"Unlit",
       Shader::kGeometryQueue,
       BlendMode::Opaque,
       CullMode::Back,
       true,
       true,
       false,
       {color, mainTex, kST, TextureProperty("_DissolveTex", "Noise"), FloatProperty("_Amount", 0),
        ColorProperty("_DissolveColor", {1.f, 0.55f, 0.15f, 1.f}), FloatProperty("_EdgeWidth", 0.06f)},
       {"ENABLE_DISSOLVE"}});
  // The one built-in entry with lit set; Get also relies on this exact name being in the table.
  add({"SimpleLit",
       Shader::kGeometryQueue,
       BlendMode::Opaque,
       CullMode::Back,
       true,
       true,
       true,
       {color, mainTex, kST, TextureProperty("_DissolveTex", "Noise"), FloatProperty("_Amount", 0),
        ColorProperty("_DissolveColor", {1.f, 0.55f, 0.15f, 1.f}), FloatProperty("_EdgeWidth", 0.06f),
        FloatProperty("_Glossiness", 0.25f)},
       {"ENABLE_DISSOLVE"}});
  add({"Texture",
       Shader::kGeometryQueue,
       BlendMode::Opaque,
       CullMode::Off,
       true,
       true,
       false,
       {color, mainTex, kST, VectorProperty("_Texture_ST", {1, 1, 0, 0})},
       {}});
  add({"Transparent",
       Shader::kTransparentQueue,
       BlendMode::Alpha,
       CullMode::Off,
       false,
       true,
       false,
       {color, mainTex, kST},
       {}});
  add({"Sprite", Shader::kTransparentQueue, BlendMode::Alpha, CullMode::Off, false, true, false, {color, mainTex}, {}});
  add({"UI",
       Shader::kTransparentQueue,
       BlendMode::Alpha,
       CullMode::Off,
       false,
       false,
       false,
       {color, mainTex, VectorProperty("_Texture_ST", {1, 1, 0, 0})},
       {}});
  add({"Text",
       Shader::kTransparentQueue,
       BlendMode::Alpha,
       CullMode::Off,
       false,
       false,
       false,
       {color, TextureProperty("_MainTex", "Black"), ColorProperty("_OutlineColor", {0, 0, 0, 1}),
        FloatProperty("_OutlineWidth", 0), ColorProperty("_UnderlayColor", {0, 0, 0, 0}),
        VectorProperty("_UnderlayOffset", {0.06f, -0.06f, 0, 0})},
       {"OUTLINE_ON"}});
  add({"Particles",
       Shader::kTransparentQueue,
       BlendMode::Alpha,
       CullMode::Off,
       false,
       true,
       false,
       {color, mainTex},
       {}});
  add({"ParticlesAdditive",
       Shader::kTransparentQueue,
       BlendMode::Additive,
       CullMode::Off,
       false,
       true,
       false,
       {color, mainTex},
       {}});
  add({"Line",
       Shader::kTransparentQueue,
       BlendMode::Alpha,
       CullMode::Off,
       false,
       true,
       false,
       {color, mainTex, kST},
       {}});
  // Queue 2450 puts the blended shadow after opaque geometry at 2000 and before the transparent
  // entries at 3000.
  add({"BlobShadow",
       Shader::kAlphaTestQueue,
       BlendMode::Alpha,
       CullMode::Off,
       false,
       true,
       false,
       {ColorProperty("_Color", {0.1f, 0.1f, 0.18f, 0.4f})},
       {}});
  add({"SpriteMask",
       Shader::kTransparentQueue,
       BlendMode::Opaque,
       CullMode::Off,
       false,
       false,
       false,
       {mainTex, FloatProperty("_Cutoff", 0.2f)},
       {}});
  return all;
}

}  // namespace

// A linear scan that returns the first match. The pointer leads into the properties vector, so it
// is void once that vector grows or the ShaderInfo goes away.
const ShaderProperty* ShaderInfo::FindProperty(std::string_view property) const {
  for (const ShaderProperty& p : properties)
    if (p.name == property) return &p;
  return nullptr;
}

const std::vector<ShaderInfo>& Shader::All() {
  static const std::vector<ShaderInfo> library = BuildLibrary();
  return library;
}

const ShaderInfo* Shader::Find(std::string_view name) {
  for (const ShaderInfo& info : All())
    if (info.name == name) return &info;
  return nullptr;
}

Expected<std::shared_ptr<const ShaderInfo>> Shader::Resolve(std::string_view name) {
  using Resolved = Expected<std::shared_ptr<const ShaderInfo>>;
  // The aliasing constructor pairs an empty owner with the table entry, so the pointer is non-null
  // but owns nothing and its use_count is 0. That suits an entry that lives in a static vector,
  // and lets callers treat built-ins and assets alike.
  if (const ShaderInfo* builtin = Find(name))
    return Resolved::Ok(std::shared_ptr<const ShaderInfo>(std::shared_ptr<void>(), builtin));
  // Only names with this ending reach the loader, so a misspelt built-in name is reported as such
  // and not as a missing file.
  if (!name.ends_with(".shader")) return Resolved::Fail("no shader \"" + std::string(name) + "\"");
  const auto loaded = Assets::TryLoad(std::string(name));
  if (!loaded) return Resolved::Fail(loaded.error());
  const auto asset = std::dynamic_pointer_cast<ShaderAsset>(*loaded);
  if (!asset) return Resolved::Fail(std::string(name) + ": not a shader");
  // Shares the asset's life: a material keeps the shader it draws with loaded.
  return Resolved::Ok(std::shared_ptr<const ShaderInfo>(asset, &asset->info()));
}

// Never loads assets: a ".shader" path is not in the table and gets SimpleLit here. The fallback
// is dereferenced unchecked, so removing or renaming that entry breaks every unknown name.
const ShaderInfo& Shader::Get(std::string_view name) {
  const ShaderInfo* found = Find(name);
  return found ? *found : *Find("SimpleLit");
}

}  // namespace engine
