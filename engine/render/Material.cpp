/*
 * Stores a material's values in three maps by kind (floats, vectors, textures) and falls back to
 * the shader's declared defaults when a value is not set. Reading a file fills the fields through
 * the codecs here; AfterRead must then run, to resolve the shader name and fold the two shortcuts
 * into the maps. Setters do not check names against the shader, so values for undeclared names are
 * kept too. The graphics device goes the other way, asking ValueFor and TextureFor about a
 * declared property.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine {

OSTRAK_REGISTER(Material, "Material") {
  type.Base<Asset>();
  type.Field("shader", &Material::shaderName_);
  type.Field("color", &Material::colorShortcut_);
  type.Field("mainTexture", &Material::textureShortcut_);
  type.Field("properties", &Material::properties_);
  type.Field("keywords", &Material::keywords_);
  type.Field("renderQueue", &Material::renderQueue_);
}

namespace {

constexpr std::string_view kBuiltinPrefix = "Builtin/";

// Null gives no texture, and "Builtin/White" looks up "White" among the builtin textures. Anything
// else is resolved as an asset. Failures throw with an empty field name, as the property's name is
// not known here.
std::shared_ptr<Texture> ReadTexture(const Json& value, ReadContext& context) {
  if (value.is_null()) return nullptr;
  if (value.is_string()) {
    const std::string path = value.get<std::string>();
    if (path.rfind(kBuiltinPrefix, 0) == 0) {
      auto builtin = BuiltinTextures::Find(std::string_view(path).substr(kBuiltinPrefix.size()));
      if (!builtin) throw FieldError("", "no builtin texture \"" + path + "\"");
      return builtin;
    }
  }
  // The cast gives null for an asset of another kind, so that is refused here as well.
  auto texture = std::dynamic_pointer_cast<Texture>(context.ResolveAsset(value, typeid(Texture)));
  if (!texture) throw FieldError("", "asset " + value.dump() + " is not a texture");
  return texture;
}

// Builtin textures are written by their path, prefix included, which is the form ReadTexture
// recognizes.
void WriteTexture(const std::shared_ptr<Texture>& texture, Json& value, WriteContext& context) {
  if (!texture)
    value = nullptr;
  else if (texture->AssetPath().rfind(kBuiltinPrefix, 0) == 0)
    value = texture->AssetPath();
  else
    value = context.AssetReference(texture);
}

glm::vec4 ReadVector(const Json& value, ReadContext& context) {
  if (value.is_string()) {
    Color c;
    JsonCodec<Color>::Read(c, value, context);
    return {c.r, c.g, c.b, c.a};
  }
  if (!value.is_array() || value.empty() || value.size() > 4) ThrowFieldTypeError("a colour or vector", value);
  // Components left out are 0, except that three numbers get a w of 1: [1, 0, 0] becomes (1, 0, 0,
  // 1), while [2, 3] becomes (2, 3, 0, 0).
  glm::vec4 v(0, 0, 0, value.size() == 3 ? 1.f : 0.f);
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) ThrowFieldTypeError("an array of numbers", value);
    v[static_cast<int>(i)] = value[i].get<float>();
  }
  return v;
}

}  // namespace

void JsonCodec<MaterialProperties>::Read(MaterialProperties& out, const Json& value, ReadContext& context) {
  if (!value.is_object()) ThrowFieldTypeError("an object of properties", value);
  // Filled apart from out, so an error halfway leaves the old properties untouched.
  MaterialProperties read;
  for (const auto& [name, v] : value.items()) {
    try {
      if (v.is_number())
        read.floats[name] = v.get<float>();
      else if (v.is_array() || (v.is_string() && v.get<std::string>().rfind('#', 0) == 0))
        read.vectors[name] = ReadVector(v, context);
      else if (v.is_string() || v.is_null())
        read.textures[name] = ReadTexture(v, context);
      else
        ThrowFieldTypeError("a number, colour, vector or texture path", v);
    } catch (const FieldError& error) {
      // Adds the property's name to the error, so the message can tell which entry failed.
      throw error.Within(name);
    }
  }
  out = std::move(read);
}

// Vectors are written with all four numbers, even if read from three. A name held in several maps
// ends up with one value: a texture replaces a vector, and a vector replaces a float.
void JsonCodec<MaterialProperties>::Write(const MaterialProperties& in, Json& value, WriteContext& context) {
  value = Json::object();
  for (const auto& [name, f] : in.floats) value[name] = f;
  for (const auto& [name, v] : in.vectors) value[name] = Json::array({v.x, v.y, v.z, v.w});
  for (const auto& [name, t] : in.textures) WriteTexture(t, value[name], context);
}

void JsonCodec<MaterialColorShortcut>::Read(MaterialColorShortcut& out, const Json& value, ReadContext& context) {
  if (value.is_null()) {
    out = {};
    return;
  }
  // Read throws on bad input, so set becomes true only once the colour is valid.
  JsonCodec<Color>::Read(out.value, value, context);
  out.set = true;
}

// AfterRead empties the shortcut, so a loaded material writes null here and its colour appears
// under "properties".
void JsonCodec<MaterialColorShortcut>::Write(const MaterialColorShortcut& in, Json& value, WriteContext& context) {
  if (in.set)
    JsonCodec<Color>::Write(in.value, value, context);
  else
    value = nullptr;
}

void JsonCodec<MaterialTextureShortcut>::Read(MaterialTextureShortcut& out, const Json& value, ReadContext& context) {
  out.value = ReadTexture(value, context);
  // A null leaves the shortcut unset, so AfterRead does not touch "_MainTex"; clearing it takes a
  // null inside "properties".
  out.set = !value.is_null();
}

void JsonCodec<MaterialTextureShortcut>::Write(const MaterialTextureShortcut& in, Json& value, WriteContext& context) {
  if (in.set)
    WriteTexture(in.value, value, context);
  else
    value = nullptr;
}

Material::Material(std::string_view shaderName) {
  auto resolved = Shader::Resolve(shaderName);
  if (!resolved) {
    LogSink::Write(LogSeverity::Error, resolved.error() + "; using SimpleLit");
    // Both members keep their defaults, so shader() looks up SimpleLit by name.
    return;
  }
  shader_ = std::move(resolved).value();
  shaderName_ = std::string(shaderName);
}

// The maps are copied, but the shader info and the textures in them are shared with other. The
// shortcuts are left out, as they only matter between reading and AfterRead.
Material::Material(const Material& other)
    : Asset(),
      shaderName_(other.shaderName_),
      shader_(other.shader_),
      properties_(other.properties_),
      keywords_(other.keywords_),
      renderQueue_(other.renderQueue_) {}

void Material::AfterRead() {
  auto resolved = Shader::Resolve(shaderName_);
  if (!resolved) throw FieldError("shader", resolved.error());
  shader_ = std::move(resolved).value();
  // A shortcut wins over the same name in "properties". It is emptied afterwards, so a later
  // AfterRead cannot put the file's colour back over a newer one.
  if (colorShortcut_.set) {
    const Color& c = colorShortcut_.value;
    properties_.vectors["_Color"] = {c.r, c.g, c.b, c.a};
    colorShortcut_ = {};
  }
  if (textureShortcut_.set) {
    properties_.textures["_MainTex"] = textureShortcut_.value;
    textureShortcut_ = {};
  }
}

const ShaderInfo& Material::shader() const { return shader_ ? *shader_ : Shader::Get(shaderName_); }

// Values and keywords set for the previous shader stay, whether or not the new one declares them.
bool Material::SetShader(std::string_view name) {
  auto resolved = Shader::Resolve(name);
  if (!resolved) {
    LogSink::Write(LogSeverity::Error, resolved.error());
    return false;
  }
  shader_ = std::move(resolved).value();
  shaderName_ = std::string(name);
  return true;
}

// A texture set to null still counts as present, since its entry stays in the map.
bool Material::HasProperty(std::string_view name) const {
  return shader().FindProperty(name) || properties_.floats.count(name) || properties_.vectors.count(name) ||
         properties_.textures.count(name);
}

void Material::SetColor(std::string_view name, const Color& color) {
  SetVector(name, {color.r, color.g, color.b, color.a});
}

Color Material::GetColor(std::string_view name) const {
  const glm::vec4 v = GetVector(name);
  return {v.x, v.y, v.z, v.w};
}

void Material::SetVector(std::string_view name, const glm::vec4& value) {
  properties_.vectors.insert_or_assign(std::string(name), value);
}

// Only the vector map is searched, so a number stored by SetFloat is not seen here; a float
// property gives its declared default instead.
glm::vec4 Material::GetVector(std::string_view name) const {
  if (auto it = properties_.vectors.find(name); it != properties_.vectors.end()) return it->second;
  if (const ShaderProperty* p = shader().FindProperty(name); p && p->type != ShaderPropertyType::Texture)
    return p->defaultValue;
  return glm::vec4(0);
}

void Material::SetFloat(std::string_view name, float value) {
  properties_.floats.insert_or_assign(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
  if (auto it = properties_.floats.find(name); it != properties_.floats.end()) return it->second;
  // Defaults of other property types are not turned into floats; those names give 0.
  if (const ShaderProperty* p = shader().FindProperty(name); p && p->type == ShaderPropertyType::Float)
    return p->defaultValue.x;
  return 0;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  properties_.textures.insert_or_assign(std::string(name), std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  auto it = properties_.textures.find(name);
  return it != properties_.textures.end() ? it->second : nullptr;
}

void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
  const std::string key = std::string(name) + "_ST";
  glm::vec4 st = GetVector(key);
  // For a name neither set nor declared, GetVector gives zeros, which would mean scale 0; the
  // neutral (1, 1, 0, 0) takes their place. Setting scale (2, 2) on such a texture stores (2, 2,
  // 0, 0), and offset (0.5, 0) afterwards makes it (2, 2, 0.5, 0).
  if (!HasProperty(key)) st = {1, 1, 0, 0};
  SetVector(key, {scale.x, scale.y, st.z, st.w});
}

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
  const std::string key = std::string(name) + "_ST";
  glm::vec4 st = GetVector(key);
  if (!HasProperty(key)) st = {1, 1, 0, 0};
  SetVector(key, {st.x, st.y, offset.x, offset.y});
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
  const std::string key = std::string(name) + "_ST";
  return HasProperty(key) ? glm::vec2(GetVector(key)) : glm::vec2(1);
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
  const std::string key = std::string(name) + "_ST";
  const glm::vec4 st = GetVector(key);
  return HasProperty(key) ? glm::vec2(st.z, st.w) : glm::vec2(0);
}

void Material::EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
void Material::DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }

// Adds a keyword only when absent, so repeated calls make no duplicates. Sorting after each
// addition makes the list independent of the order keywords were enabled in.
void Material::SetKeyword(std::string_view keyword, bool enabled) {
  const bool present = IsKeywordEnabled(keyword);
  if (enabled && !present) {
    keywords_.emplace_back(keyword);
    std::sort(keywords_.begin(), keywords_.end());
  } else if (!enabled && present) {
    std::erase(keywords_, std::string(keyword));
  }
}

// A linear search, because AfterRead does not sort the keywords of a file.
bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Any negative value means the shader's queue; 0 counts as the material's own.
int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader().renderQueue; }

// Replaces the maps whole, so values set only on this material are lost.
void Material::CopyPropertiesFrom(const Material& other) {
  properties_ = other.properties_;
  keywords_ = other.keywords_;
  renderQueue_ = other.renderQueue_;
}

// Looks only in the map matching the declared type, so a vector set under a float property's name
// is not drawn. A float travels in x: 0.5 becomes (0.5, 0, 0, 0).
glm::vec4 Material::ValueFor(const ShaderProperty& property) const {
  if (property.type == ShaderPropertyType::Float) {
    auto it = properties_.floats.find(property.name);
    return it != properties_.floats.end() ? glm::vec4(it->second, 0, 0, 0) : property.defaultValue;
  }
  auto it = properties_.vectors.find(property.name);
  return it != properties_.vectors.end() ? it->second : property.defaultValue;
}

// The pointer is borrowed from the map's shared one, so it must not be kept past a change to that
// entry. Null stands for both a cleared and a never set texture.
const Texture* Material::TextureFor(const ShaderProperty& property) const {
  auto it = properties_.textures.find(property.name);
  return it != properties_.textures.end() ? it->second.get() : nullptr;
}

}  // namespace engine
