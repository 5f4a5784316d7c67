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
//   "Paint"          a painted canvas: paint where _MainTex       _PaintColor _MainTex _MaskTex
//                    is painted (alpha) and the mask is open
//   "Stencil"        a stencil card, open where the mask is       _Color _PaintColor _MaskTex
//                    (masks are open where a pixel's red is 255,
//                    read pixel for pixel, unfiltered)
//   "Brush"          a brush stamp (alpha from the texture)       _Color _MainTex
//   "BlobShadow"     a soft round shadow on the ground            _Color
//   "SpriteMask"     writes no colour; a mask's shape for the      _MainTex _Cutoff
//                    stencil, where texture alpha > _Cutoff
// An unknown property name set on a material is kept and ignored by its shader.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class ShaderPropertyType { Color, Vector, Float, Texture };
enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Back, Off };

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type;
  glm::vec4 defaultValue{0};     // floats use x
  std::string defaultTexture;    // a builtin texture name ("White", "Black", "Noise") for texture properties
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

  const ShaderProperty* FindProperty(std::string_view property) const;
};

class Shader {
 public:
  // Render queues: opaque geometry first, then alpha-tested, then transparent (back to front).
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kAlphaTestQueue = 2450;
  static constexpr int kTransparentQueue = 3000;
  static constexpr int kOverlayQueue = 4000;

  static const ShaderInfo* Find(std::string_view name);
  static const ShaderInfo& Get(std::string_view name);  // the named one, else SimpleLit
  static const std::vector<ShaderInfo>& All();
};

}  // namespace engine
