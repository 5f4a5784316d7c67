/*
 * Assembles the GLSL text of a program's two stages from string pieces: the version header, the
 * caller's defines, shared declarations, then the shader's own code. One BuildShaderSource looks a
 * built-in shader up by name in a table, the other takes a shader asset's files. Pieces are
 * appended under a name, the engine's own or a file's path, so messages can tell them apart.
 * Nothing is compiled here.
 */
#include "engine/render/gl/ShaderSources.h"

#include <map>

#include "engine/render/Shader.h"

namespace engine::gl {
namespace {

// GLSL wants #version ahead of other code, so the defines go after this header and before whatever
// tests them with #ifdef.
constexpr const char* kHeader = "#version 330 core\nprecision highp float;\n";
// What messages call the engine's own part of a program.
constexpr const char* kEngine = "(engine prelude)";

// Every mesh shader shares the vertex stage and its outputs.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
uniform mat3 u_NormalMatrix;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = u_NormalMatrix * a_Normal;
  v_UV = a_UV;
  v_Color = a_Color;
  gl_Position = u_ViewProj * world;
}
)";

// The inputs must match kMeshVertex's outputs in name and type, or the program won't link. Bodies
// placed after this write o_Color and must not declare these names again.
constexpr const char* kFragmentCommon = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
out vec4 o_Color;
uniform vec3 u_CameraPos;
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
uniform vec2 u_MainTexTexel;
)";

// The 1.02 lets an _Amount of 1 remove even noise of 1.0 (cut is -0.02), while at 0 nothing is
// discarded and the rim is off. With _Amount 0.5, noise 0.56 and _EdgeWidth 0.1, cut is 0.05 and
// glow 0.5. Without the keyword a pass-through stands in, so bodies can call Dissolve
// unconditionally.
constexpr const char* kDissolve = R"(
#ifdef ENABLE_DISSOLVE
uniform sampler2D _DissolveTex;
uniform float _Amount;
uniform vec4 _DissolveColor;
uniform float _EdgeWidth;
// Burns the surface away where the noise lies below _Amount, with a glowing rim at the edge.
vec4 Dissolve(vec4 color) {
  float cut = texture(_DissolveTex, v_UV).r - _Amount * 1.02;
  if (cut < 0.0) discard;
  if (_Amount > 0.0 && cut < _EdgeWidth) {
    float glow = 1.0 - cut / max(_EdgeWidth, 1e-4);
    color.rgb = mix(color.rgb, _DissolveColor.rgb * 1.4, glow);
  }
  return color;
}
#else
vec4 Dissolve(vec4 color) { return color; }
#endif
)";

// The push along the normal and the depth bias keep a surface from shadowing itself. Points
// outside the map count as lit. The soft path averages nine lookups spaced 1.5 texels apart, so a
// point with six fully lit and three dark gets 0.67.
constexpr const char* kShadow = R"(
uniform sampler2DShadow u_ShadowMap;
uniform mat4 u_ShadowMatrix;
uniform float u_ShadowStrength;
uniform int u_ShadowsOn;
uniform int u_SoftShadows;
// 1 where the light reaches, 0 in full shadow (filtered over nearby texels when soft).
float LightReach(vec3 normal) {
  if (u_ShadowsOn == 0) return 1.0;
  vec4 p = u_ShadowMatrix * vec4(v_WorldPos + normal * 0.02, 1.0);
  vec3 c = p.xyz / p.w * 0.5 + 0.5;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  float bias = 0.0015;
  if (u_SoftShadows == 0) return texture(u_ShadowMap, vec3(c.xy, c.z - bias));
  vec2 texel = 1.0 / vec2(textureSize(u_ShadowMap, 0));
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y) sum += texture(u_ShadowMap, vec3(c.xy + vec2(x, y) * texel * 1.5, c.z - bias));
  return sum / 9.0;
}
)";

// Tiling is applied before the offset: a coordinate of 0.5 with tiling 2 and offset 0.25 samples
// at 1.25. Transparent uses this same source.
constexpr const char* kUnlit = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
void main() {
  vec4 color = texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * v_Color;
  o_Color = Dissolve(color);
}
)";

// u_LightDir points towards the light. A surface edge-on to it still gets 0.35 / 1.35, about 0.26,
// and the diffuse reaches zero only at a dot product of -0.35. Shadow dims the diffuse by
// u_ShadowStrength but removes the specular entirely; ambient and rim stay. Back faces flip the
// normal so both sides light properly.
constexpr const char* kSimpleLit = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Glossiness;
void main() {
  vec4 albedo = texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * v_Color;
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = normalize(u_CameraPos - v_WorldPos);
  // Wrapped diffuse keeps the dark side soft, as toy-like casual scenes want.
  float wrap = clamp((dot(n, u_LightDir) + 0.35) / 1.35, 0.0, 1.0);
  float reach = LightReach(n);
  float lit = wrap * mix(1.0 - u_ShadowStrength, 1.0, reach);
  vec3 ambient = mix(u_AmbientGround, u_AmbientSky, n.y * 0.5 + 0.5);
  vec3 halfway = normalize(u_LightDir + toEye);
  float specular = pow(max(dot(n, halfway), 0.0), 24.0) * _Glossiness * reach;
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.22;
  vec3 color = albedo.rgb * (ambient + u_LightColor * lit) + u_LightColor * specular + u_AmbientSky * rim * albedo.rgb;
  o_Color = Dissolve(vec4(color, albedo.a));
}
)";

// The second transform also scales the first one's offset: 0.5 with _MainTex_ST tiling 2 and
// offset 0.1 gives 1.1, and _Texture_ST tiling 3 then makes it 3.3.
constexpr const char* kTexture = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Texture_ST;
void main() {
  vec2 uv = (v_UV * _MainTex_ST.xy + _MainTex_ST.zw) * _Texture_ST.xy + _Texture_ST.zw;
  o_Color = texture(_MainTex, uv) * _Color * v_Color;
}
)";

// Samples with the mesh's coordinates as they are, so _MainTex_ST has no effect on the shaders
// that use this.
constexpr const char* kTinted = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_UV) * _Color * v_Color; }
)";

constexpr const char* kUI = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _Texture_ST;
void main() { o_Color = texture(_MainTex, v_UV * _Texture_ST.xy + _Texture_ST.zw) * _Color * v_Color; }
)";

constexpr const char* kText = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform vec4 _UnderlayColor;
uniform vec4 _UnderlayOffset;
void main() {
  float d = texture(_MainTex, v_UV).r;
  float w = clamp(fwidth(d) * 0.75, 1e-4, 0.25);
  vec4 face = v_Color * _Color;
  float inner = smoothstep(0.5 - w, 0.5 + w, d);
  float width = _OutlineWidth;
#ifdef OUTLINE_ON
  width = max(width, 0.15);
#endif
  vec4 text;
  if (width > 0.0) {
    float outer = smoothstep(0.5 - width - w, 0.5 - width + w, d);
    vec4 outline = vec4(_OutlineColor.rgb, _OutlineColor.a * face.a);
    text = vec4(mix(outline.rgb, face.rgb, inner), outer * mix(outline.a, face.a, inner));
  } else {
    text = vec4(face.rgb, face.a * inner);
  }
  if (_UnderlayColor.a > 0.0) {
    float u = texture(_MainTex, v_UV - _UnderlayOffset.xy * 48.0 * u_MainTexTexel).r;
    float shadow = smoothstep(0.2, 0.6, u) * _UnderlayColor.a * face.a;
    float a = text.a + shadow * (1.0 - text.a);
    text = vec4((text.rgb * text.a + _UnderlayColor.rgb * shadow * (1.0 - text.a)) / max(a, 1e-4), a);
  }
  o_Color = text;
}
)";

constexpr const char* kLine = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
void main() { o_Color = texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * v_Color; }
)";

// Shapes the stencil only: the picture's see-through pixels (alpha at or below the cutoff) leave
// it alone.
constexpr const char* kSpriteMask = R"(
uniform sampler2D _MainTex;
uniform float _Cutoff;
void main() {
  if (texture(_MainTex, v_UV).a <= _Cutoff) discard;
  o_Color = vec4(0.0);
}
)";

// A mask is open exactly where its pixel's red is 255, read pixel for pixel without filtering: the
// stencil game counts paint by that rule on the CPU, and the picture must agree with the count.
constexpr const char* kBlobShadow = R"(
uniform vec4 _Color;
void main() {
  float r = length(v_UV * 2.0 - 1.0);
  float a = 1.0 - smoothstep(0.15, 1.0, r);
  o_Color = vec4(_Color.rgb, _Color.a * a * a * v_Color.a);
}
)";

// Positions are used directly as clip coordinates, so a quad must span -1 to 1 to fill the target.
constexpr const char* kScreenVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;
out vec2 v_UV;
void main() {
  v_UV = a_UV;
  gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
)";

// The blend eases at both ends: a quarter of the way up, the top colour's share is about 0.16.
constexpr const char* kSky = R"(
in vec2 v_UV;
out vec4 o_Color;
uniform vec3 u_SkyTop;
uniform vec3 u_SkyBottom;
void main() { o_Color = vec4(mix(u_SkyBottom, u_SkyTop, smoothstep(0.0, 1.0, v_UV.y)), 1.0); }
)";

constexpr const char* kBlit = R"(
in vec2 v_UV;
out vec4 o_Color;
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_UV); }
)";

// For LightReach to compare like with like, u_ViewProj here must be the transform it receives as
// u_ShadowMatrix.
constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
void main() { gl_Position = u_ViewProj * u_Model * vec4(a_Position, 1.0); }
)";

// Depth is written without any fragment output.
constexpr const char* kShadowFragment = R"(
void main() {}
)";

// The error material: whatever failed to compile shows up plainly.
constexpr const char* kErrorFragment = R"(
out vec4 o_Color;
void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// When meshFragment is false, the fragment must declare its own inputs and o_Color; setting it for
// one that does would declare them twice.
struct Body {
  const char* vertex;
  const char* fragment;
  bool meshFragment;  // takes the shared fragment inputs, dissolve and shadows
};

// Built on first use. The keys view string literals, so they stay valid for the whole run.
const std::map<std::string_view, Body>& Bodies() {
  static const std::map<std::string_view, Body> bodies = {
      {"Unlit", {kMeshVertex, kUnlit, true}},
      {"SimpleLit", {kMeshVertex, kSimpleLit, true}},
      {"Texture", {kMeshVertex, kTexture, true}},
      {"Transparent", {kMeshVertex, kUnlit, true}},
      {"Sprite", {kMeshVertex, kTinted, true}},
      {"UI", {kMeshVertex, kUI, true}},
      {"Text", {kMeshVertex, kText, true}},
      {"Particles", {kMeshVertex, kTinted, true}},
      {"ParticlesAdditive", {kMeshVertex, kTinted, true}},
      {"Line", {kMeshVertex, kLine, true}},
      {"BlobShadow", {kMeshVertex, kBlobShadow, true}},
      {"SpriteMask", {kMeshVertex, kSpriteMask, true}},
      {"Internal/Sky", {kScreenVertex, kSky, false}},
      {"Internal/Blit", {kScreenVertex, kBlit, false}},
      {"Internal/ShadowDepth", {kShadowVertex, kShadowFragment, false}},
      {"Internal/Error", {kMeshVertex, kErrorFragment, false}},
  };
  return bodies;
}

}  // namespace

// Returns false for a name not in the table and leaves out untouched.
bool BuildShaderSource(std::string_view shaderName, const std::string& defines, ShaderSource& out) {
  const auto it = Bodies().find(shaderName);
  if (it == Bodies().end()) return false;
  const Body& body = it->second;
  out = {};
  out.vertex.Append(kEngine, std::string(kHeader) + defines + body.vertex);
  std::string fragment = std::string(kHeader) + defines;
  // Goes before the body, since GLSL needs Dissolve and LightReach declared ahead of their calls.
  if (body.meshFragment) fragment.append(kFragmentCommon).append(kDissolve).append(kShadow);
  out.fragment.Append(kEngine, fragment + body.fragment);
  return true;
}

// An asset without vertex files gets the standard mesh stage. One that brings its own must declare
// its attributes and write the outputs the fragment prelude reads.
void BuildShaderSource(const ShaderInfo& shader, const std::string& defines, ShaderSource& out) {
  out = {};
  if (shader.vertexSources.empty()) {
    out.vertex.Append(kEngine, std::string(kHeader) + defines + kMeshVertex);
  } else {
    out.vertex.Append(kEngine, std::string(kHeader) + defines);
    for (const ShaderSourceFile& file : shader.vertexSources) out.vertex.Append(file.path, file.text);
  }
  out.fragment.Append(kEngine, std::string(kHeader) + defines + kFragmentCommon + kDissolve + kShadow);
  for (const ShaderSourceFile& file : shader.fragmentSources) out.fragment.Append(file.path, file.text);
}

}  // namespace engine::gl
