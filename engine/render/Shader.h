#pragma once
// The built-in shaders by name, with the properties their materials carry and the fixed state they
// draw with. The graphics device compiles the matching programs; headless runs only need this
// description (property defaults, render queue).
//
//   "Unlit"          colour x texture                            _Color _MainTex _MainTex_ST
//   "SimpleLit"      soft directional light, hemisphere ambient,  _Color _MainTex _MainTex_ST
//                    rim and shadows; ENABLE_DISSOLVE burns it    _DissolveTex _Amount (0 shown, 1 gone)
//                    away through a noise texture                 _DissolveColor _EdgeWidth _Glossiness
//   "Texture"        unlit texture, for pictures on quads         _Color _MainTex _MainTex_ST _Texture_ST
//   "Transparent"    unlit, alpha blended                         _Color _MainTex _MainTex_ST
//   "Sprite"         sprite renderers (vertex colour x texture)   _Color _MainTex
//   "UI"             UI images and raw images                     _Color _MainTex _Texture_ST
//   "Text"           signed-distance-field text; OUTLINE_ON       _Color _MainTex _OutlineColor _OutlineWidth
//                    (or _OutlineWidth > 0) draws an outline      _UnderlayColor _UnderlayOffset
//   "Particles"      alpha-blended particles                      _Color _MainTex
//   "ParticlesAdditive" additive particles                        _Color _MainTex
//   "Line"           line and trail renderers                     _Color _MainTex _MainTex_ST
//   "BlobShadow"     a soft round shadow on the ground            _Color
//   "SpriteMask"     writes no colour; a mask's shape for the      _MainTex _Cutoff
//                    stencil, where texture alpha > _Cutoff
// An unknown property name set on a material is kept and ignored by its shader.
//
// Shaders of a mini-game of its own are content: ".shader" assets named by their asset path (see
// ShaderAsset.h), whose description carries their GLSL files. A shader that does not compile is
// drawn in the error material, plain magenta, and its log names the file and line at fault.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Expected.h"

namespace engine {

enum class ShaderPropertyType { Color, Vector, Float, Texture };
enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Back, Off };

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type;
  glm::vec4 defaultValue{0};   // floats use x
  std::string defaultTexture;  // a builtin texture name ("White", "Black", "Noise") for texture properties
};

// One GLSL file of a shader asset, read when the asset loads.
struct ShaderSourceFile {
  std::string path;  // asset path, for messages
  std::string text;
};

struct ShaderInfo {
  std::string name;
  int renderQueue = 2000;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool zWrite = true;
  bool zTest = true;
  bool lit = false;  // takes the directional light and shadows
  std::vector<ShaderProperty> properties;
  std::vector<std::string> keywords;
  // A shader asset's own program text (built-in shaders have none: the device knows theirs).
  std::vector<ShaderSourceFile> vertexSources;  // none: the engine's mesh vertex stage
  std::vector<ShaderSourceFile> fragmentSources;

  const ShaderProperty* FindProperty(std::string_view property) const;
};

class Shader {
 public:
  // Render queues: opaque geometry first, then alpha-tested, then transparent (back to front).
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kAlphaTestQueue = 2450;
  static constexpr int kTransparentQueue = 3000;
  static constexpr int kOverlayQueue = 4000;

  // A built-in shader.
  static const ShaderInfo* Find(std::string_view name);
  // A built-in shader by name, or a shader asset by path ("Resources/Stencil/Shaders/Paint.shader"),
  // loaded through Assets; the reason there is none for anything else.
  static Expected<std::shared_ptr<const ShaderInfo>> Resolve(std::string_view name);
  static const ShaderInfo& Get(std::string_view name);  // the named one, else SimpleLit
  static const std::vector<ShaderInfo>& All();
};

}  // namespace engine
