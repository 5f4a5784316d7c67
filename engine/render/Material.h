#pragma once
// A shader with property values addressed by name ("_Color", "_MainTex", "_PaintColor", "_MaskTex",
// "_Texture_ST", "_Amount"), shader keywords ("ENABLE_DISSOLVE") and a render queue. Renderers
// share material assets; a renderer's own instance is a copy made on first request.
//
// Files: {"type": "Material", "fields": {"shader": "SimpleLit", "color": [r, g, b, a],
// "mainTexture": "Textures/Wood.png", "properties": {"_Amount": 0.5, "_PaintColor": "#FF8800",
// "_Texture_ST": [1, 1, 0, 0], "_MaskTex": "Textures/Mask.png"}, "keywords": ["ENABLE_DISSOLVE"],
// "renderQueue": 3000}}. In "properties" a number is a float, an array a colour or vector (three
// numbers are an opaque colour), "#RRGGBB[AA]" a colour and any other string a texture path
// ("Builtin/White" and the other builtin names included); null clears a texture. "color" and
// "mainTexture" are short for "_Color" and "_MainTex". renderQueue -1 keeps the shader's queue.
// "shader" names a built-in shader or a shader asset by path ("Resources/Stencil/Shaders/Paint.shader").
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

struct MaterialProperties {
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, glm::vec4, std::less<>> vectors;                  // colours and vectors alike
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;  // none: cleared on purpose
};

// The "color" and "mainTexture" members of material files, folded into the properties once read.
struct MaterialColorShortcut {
  bool set = false;
  Color value;
};
struct MaterialTextureShortcut {
  bool set = false;
  std::shared_ptr<Texture> value;
};

class Material final : public Asset {
  OSTRAK_OBJECT(Material)

 public:
  Material() = default;
  explicit Material(std::string_view shaderName);
  // A copy with the same shader, values, keywords and queue, and no asset path of its own.
  Material(const Material& other);
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  const ShaderInfo& shader() const;
  // A built-in shader's name or a shader asset's path (see Shader.h).
  const std::string& shaderName() const { return shaderName_; }
  // Unknown shader names and shader assets that fail to load are refused with an error; the
  // material keeps its shader.
  bool SetShader(std::string_view name);

  // Declared by the shader or set on this material.
  bool HasProperty(std::string_view name) const;
  void SetColor(std::string_view name, const Color& color);
  Color GetColor(std::string_view name) const;
  void SetVector(std::string_view name, const glm::vec4& value);
  glm::vec4 GetVector(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  // The texture set under name, or none (also when the shader's default would be drawn).
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  // Scale (xy) and offset (zw) of a texture live in the vector "<name>_ST".
  void SetTextureScale(std::string_view name, glm::vec2 scale);
  void SetTextureOffset(std::string_view name, glm::vec2 offset);
  glm::vec2 GetTextureScale(std::string_view name) const;
  glm::vec2 GetTextureOffset(std::string_view name) const;

  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& color) { SetColor("_Color", color); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  void SetKeyword(std::string_view keyword, bool enabled);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& keywords() const { return keywords_; }

  // The queue the material draws in: its own when set, else the shader's.
  int renderQueue() const;
  // -1 returns to the shader's queue.
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // Takes every value and keyword of other (the shader stays).
  void CopyPropertiesFrom(const Material& other);

  // --- used by the graphics device ---
  // The value drawn for a shader property: this material's, else the property's default.
  glm::vec4 ValueFor(const ShaderProperty& property) const;
  // The texture drawn for a texture property: this material's, or none for the default.
  const Texture* TextureFor(const ShaderProperty& property) const;

  // Folds the file's shortcuts into the properties and refuses unknown shaders.
  void AfterRead() override;

 private:
  std::string shaderName_ = "SimpleLit";
  std::shared_ptr<const ShaderInfo> shader_;  // none until a shader is named: SimpleLit
  MaterialColorShortcut colorShortcut_;
  MaterialTextureShortcut textureShortcut_;
  MaterialProperties properties_;
  std::vector<std::string> keywords_;
  int renderQueue_ = -1;
};

template <class T>
struct JsonCodec;
class ReadContext;
class WriteContext;

template <>
struct JsonCodec<MaterialProperties> {
  static void Read(MaterialProperties& out, const Json& value, ReadContext& context);
  static void Write(const MaterialProperties& in, Json& value, WriteContext& context);
};

template <>
struct JsonCodec<MaterialColorShortcut> {
  static void Read(MaterialColorShortcut& out, const Json& value, ReadContext& context);
  static void Write(const MaterialColorShortcut& in, Json& value, WriteContext& context);
};

template <>
struct JsonCodec<MaterialTextureShortcut> {
  static void Read(MaterialTextureShortcut& out, const Json& value, ReadContext& context);
  static void Write(const MaterialTextureShortcut& in, Json& value, WriteContext& context);
};

}  // namespace engine
