/*
 * Carries out the renderer's drawing through OpenGL and keeps device copies of meshes, textures
 * and render targets. A copy sits in its asset's device slot and is made or refreshed when first
 * used or when the asset's version has moved on. A frame starts with BeginFrame, shadow casters
 * are drawn into the shadow map, and Draw calls then run between BeginPass and EndPass, reading
 * camera, viewport and light from pass_. OpenGL state is global and carries over between calls, so
 * methods set what they depend on, above all before clearing.
 */
#include "engine/render/gl/GlDevice.h"

// Has to precede the include: without it the header declares function pointer types but not the
// functions themselves.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <set>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlStencil.h"
#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {
namespace {

// Device copies are only deleted through the context that made them; copies that outlive it (on
// shared primitives and builtin textures) are remade for the next context.
uint64_t liveContext = 0;
// Starts at 1 because 0 stands for no live context. Numbers are not reused, so a copy from an
// earlier context cannot match a later one.
uint64_t nextContext = 1;

constexpr int kShadowMapSize = 2048;
// Frames without a shadow-casting light after which the shadow map gives its memory back.
constexpr int kShadowMapIdleFrames = 120;
// Material textures take units from 0 upwards, so a shader can have at most seven of them, on
// units 0 to 6, before it meets the shadow map.
constexpr GLuint kShadowUnit = 7;

class GlTexture final : public DeviceResource {
 public:
  GLuint name = 0;
  uint64_t context = liveContext;
  GlTexture() { glGenTextures(1, &name); }
  ~GlTexture() override {
    // Names are small integers that each context hands out afresh; deleting an old one could
    // destroy an unrelated texture of the new context.
    if (context == liveContext) glDeleteTextures(1, &name);
  }
};

class GlMesh final : public DeviceResource {
 public:
  GLuint vao = 0, vertices = 0, indices = 0;
  uint64_t context = liveContext;
  // Both numbers count indices, not bytes, within the one index buffer that the submeshes share.
  std::vector<std::pair<size_t, GLsizei>> subMeshes;  // first index, count
  // False until the current version has passed its check; DrawMesh skips the mesh meanwhile.
  bool valid = false;
  GlMesh() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
  }
  ~GlMesh() override {
    if (context != liveContext) return;
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
    glDeleteVertexArrays(1, &vao);
  }
};

// Unlike the other copies, it starts without OpenGL names; BindTarget creates them. A depth of 0
// means the target has no depth buffer.
class GlTarget final : public DeviceResource {
 public:
  GLuint framebuffer = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  uint64_t context = liveContext;
  ~GlTarget() override {
    if (context != liveContext) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
  }
};

// Gives null for an empty slot, another kind of resource or a copy from a dead context. Callers
// treat these alike and put a new copy in the slot.
template <class R>
R* LiveResource(const DeviceResourceSlot& slot) {
  auto* resource = dynamic_cast<R*>(slot.get());
  return resource && resource->context == liveContext ? resource : nullptr;
}

// Acts on the texture currently bound to GL_TEXTURE_2D, so the caller binds it first. Mipmaps may
// be claimed only when the levels exist, as OpenGL otherwise treats the texture as incomplete;
// render targets therefore pass false.
void SetSampling(const Texture& texture, bool mipmaps) {
  const bool point = texture.filterMode() == FilterMode::Point;
  const GLint minFilter =
      mipmaps ? (point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) : (point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = texture.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Returns 0 on failure, after logging the driver's messages as translated by the source map.
GLuint Compile(GLenum stage, const ShaderSourceMap& source, const std::string& name) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.text().c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[4096] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    LogSink::Write(LogSeverity::Error, "shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                           " does not compile; drawing it in the error material:\n" +
                                           source.Describe(log));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// The device copy of a mesh, made or refreshed when its version moved on.
GlMesh& UploadMesh(const Mesh& mesh) {
  GlMesh* resource = LiveResource<GlMesh>(mesh.deviceSlot());
  if (!resource) {
    auto made = std::make_unique<GlMesh>();
    resource = made.get();
    mesh.deviceSlot().reset(std::move(made));
  }
  if (resource->uploadedVersion != mesh.version()) {
    // Recorded before the validity check, so a broken mesh is reported once for each version and
    // not on each draw.
    resource->uploadedVersion = mesh.version();
    resource->valid = mesh.IsValid();
    if (!resource->valid) {
      LogSink::Write(LogSeverity::Error, "mesh " + mesh.AssetPath() + " has triangles that name missing vertices");
      return *resource;
    }
    const size_t count = mesh.vertices().size();
    // An optional array counts only if it has one entry per vertex; otherwise its attribute gets a
    // constant: a normal along -z, zero texture coordinates or white.
    const bool hasNormals = mesh.normals().size() == count, hasUv = mesh.uv().size() == count,
               hasColors = mesh.colors().size() == count;
    std::vector<float> interleaved;
    interleaved.reserve(count * 12);
    for (size_t i = 0; i < count; ++i) {
      const glm::vec3 p = mesh.vertices()[i];
      const glm::vec3 n = hasNormals ? mesh.normals()[i] : glm::vec3(0, 0, -1);
      const glm::vec2 t = hasUv ? mesh.uv()[i] : glm::vec2(0);
      const Color c = hasColors ? mesh.colors()[i] : Color::White();
      interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a});
    }
    std::vector<uint32_t> indices;
    resource->subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
      const auto& triangles = mesh.GetTriangles(s);
      // The start is noted before the triangles are appended: submeshes of 6 and 3 indices become
      // (0, 6) and (6, 3).
      resource->subMeshes.emplace_back(indices.size(), static_cast<GLsizei>(triangles.size()));
      indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    // Bound first because the vertex array object records the index buffer binding and the
    // attribute layout set below; DrawMesh then needs to bind just this object.
    glBindVertexArray(resource->vao);
    glBindBuffer(GL_ARRAY_BUFFER, resource->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, resource->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_DYNAMIC_DRAW);
    constexpr GLsizei kStride = 12 * sizeof(float);
    const GLint sizes[4] = {3, 3, 2, 4};
    // Counted in floats: position, normal, texture coordinate and colour start at 0, 3, 6 and 8,
    // which is bytes 0, 12, 24 and 32 of a 48-byte vertex. The order must match attribute
    // locations 0 to 3 in the shaders.
    size_t offset = 0;
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
      glEnableVertexAttribArray(attribute);
      glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, kStride,
                            reinterpret_cast<const void*>(offset * sizeof(float)));
      offset += static_cast<size_t>(sizes[attribute]);
    }
  }
  return *resource;
}

}  // namespace

// A linked program with its uniform locations looked up once by name. An id of 0 marks a program
// that could not be built, so callers test it before use.
struct GlDevice::Program {
  GLuint id = 0;
  std::map<std::string, GLint, std::less<>> locations;
  GLint Location(std::string_view uniform) {
    auto it = locations.find(uniform);
    // A missing uniform is remembered as -1, which OpenGL's uniform calls silently ignore. Draw
    // can therefore set its full list of uniforms whether or not a shader uses them.
    if (it == locations.end())
      it = locations.emplace(std::string(uniform), id ? glGetUniformLocation(id, std::string(uniform).c_str()) : -1)
               .first;
    return it->second;
  }
  ~Program() {
    if (id && liveContext) glDeleteProgram(id);
  }
};

GlDevice::GlDevice() {
  // Needs the window's context to be current. The number is set before any device copy is made,
  // because copies take it as their owner.
  liveContext = nextContext++;
  // Clockwise triangles face the viewer, which is how screenQuad_ below is wound.
  glFrontFace(GL_CW);
  glGenTextures(1, &shadowTexture_);
  // The parameters that follow go to the texture this call binds. That relies on shadowMapSize_
  // not starting at 1, since an equal size returns early.
  SizeShadowMap(1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling then yields the result of comparing a reference depth with the stored one, and linear
  // filtering blends neighbouring results.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  // The framebuffer has depth but no colour attachment, so colour drawing and reading are switched
  // off for it to be complete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  // The corners are already in clip space, where -1 to 1 spans the whole viewport.
  screenQuad_.SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  screenQuad_.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  screenQuad_.SetTriangles({0, 1, 2, 0, 2, 3});
}

GlDevice::~GlDevice() {
  // Programs delete themselves only while a context is live, so they go before liveContext is
  // zeroed. Copies destroyed later, such as that of screenQuad_, find a different number and leave
  // OpenGL alone.
  programs_.clear();
  glDeleteFramebuffers(1, &shadowFramebuffer_);
  glDeleteTextures(1, &shadowTexture_);
  liveContext = 0;
}

std::string GlDevice::Description() {
  const auto text = [](GLenum name) {
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on failure, from which a string must not be built.
    return std::string(value ? value : "?");
  };
  return text(GL_RENDERER) + ", OpenGL " + text(GL_VERSION);
}

GlDevice::Program& GlDevice::ProgramFor(const std::string& shaderName, const std::vector<std::string>& keywords,
                                        const ShaderInfo* asset) {
  // The key joins name and keywords, as in "Lit|FOG|GLOW", so their order matters;
  // ProgramForMaterial sorts them for that reason.
  std::string key = shaderName;
  std::string defines;
  for (const std::string& keyword : keywords) {
    key += "|" + keyword;
    defines += "#define " + keyword + " 1\n";
  }
  auto it = programs_.find(key);
  if (it != programs_.end()) return *it->second;
  auto program = std::make_unique<Program>();
  ShaderSource source;
  bool built = true;
  // An asset with its own fragment code is built from that; otherwise the text is looked up by
  // shader name.
  if (asset && !asset->fragmentSources.empty())
    BuildShaderSource(*asset, defines, source);
  else
    built = BuildShaderSource(shaderName, defines, source);
  if (!built) {
    LogSink::Write(LogSeverity::Error, "no program text for shader " + shaderName);
  } else {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, source.vertex, key);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, source.fragment, key);
    if (vertex && fragment) {
      const GLuint id = glCreateProgram();
      glAttachShader(id, vertex);
      glAttachShader(id, fragment);
      glLinkProgram(id);
      GLint ok = 0;
      glGetProgramiv(id, GL_LINK_STATUS, &ok);
      if (ok) {
        program->id = id;
      } else {
        char log[2048] = {};
        glGetProgramInfoLog(id, sizeof(log), nullptr, log);
        LogSink::Write(LogSeverity::Error,
                       "shader " + key + " does not link; drawing it in the error material: " + log);
        glDeleteProgram(id);
      }
    }
    // A linked program keeps what it needs: attached shaders are merely marked here and go when
    // the program does. After a failed link they are freed now.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
  }
  // Failures are stored too, with id 0, so a broken shader is not compiled and logged again on
  // each draw. The program lives behind a pointer, so the returned reference survives later
  // additions to the map.
  return *programs_.emplace(key, std::move(program)).first->second;
}

// Binds a render texture's framebuffer, or the window's when target is null. A missing copy or a
// changed size means new storage and lost contents; a changed version alone just refreshes the
// sampling and keeps the picture. Making new storage also alters viewport, scissor, clear colour
// and depth mask, so callers set those afterwards.
unsigned GlDevice::BindTarget(const RenderTexture* target) {
  if (!target) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
  }
  GlTarget* resource = LiveResource<GlTarget>(target->deviceSlot());
  if (!resource || resource->width != target->width() || resource->height != target->height()) {
    auto made = std::make_unique<GlTarget>();
    made->width = target->width();
    made->height = target->height();
    glGenTextures(1, &made->color);
    glBindTexture(GL_TEXTURE_2D, made->color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, made->width, made->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(*target, false);
    glGenFramebuffers(1, &made->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, made->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made->color, 0);
    if (target->depthBuffer()) {
      glGenRenderbuffers(1, &made->depth);
      glBindRenderbuffer(GL_RENDERBUFFER, made->depth);
      // Depth and stencil share one buffer, so a target without depth has no stencil either.
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, made->width, made->height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, made->depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      LogSink::Write(LogSeverity::Error, "render texture " + target->AssetPath() + " cannot be drawn into");
    // New contents start transparent, not with whatever the memory held.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, made->width, made->height);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    made->uploadedVersion = target->version();
    resource = made.get();
    // The slot destroys the copy it held, which releases the storage of the old size.
    target->deviceSlot().reset(std::move(made));
  } else if (resource->uploadedVersion != target->version()) {
    glBindTexture(GL_TEXTURE_2D, resource->color);
    SetSampling(*target, false);
    resource->uploadedVersion = target->version();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, resource->framebuffer);
  return resource->framebuffer;
}

unsigned GlDevice::TextureName(const Texture& texture) {
  if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
    // BindTarget is called here just to make sure the copy exists, so the framebuffer in use is
    // noted and put back for the drawing under way.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    BindTarget(target);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return LiveResource<GlTarget>(target->deviceSlot())->color;
  }
  const auto* picture = dynamic_cast<const Texture2D*>(&texture);
  // Null-sized pictures and other kinds of texture are drawn as white.
  if (!picture || picture->width() == 0 || picture->height() == 0) return TextureName(*BuiltinTextures::White());
  GlTexture* resource = LiveResource<GlTexture>(picture->deviceSlot());
  if (!resource) {
    auto made = std::make_unique<GlTexture>();
    resource = made.get();
    picture->deviceSlot().reset(std::move(made));
  }
  if (resource->uploadedVersion != picture->version()) {
    glBindTexture(GL_TEXTURE_2D, resource->name);
    // Rows are packed without padding. With the default alignment of 4, an R8 picture 5 pixels
    // wide would be read as if its rows took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool single = picture->format() == TextureFormat::R8;
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, picture->width(), picture->height(), 0,
                 single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, picture->pixelsForUpload().data());
    if (picture->mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(*picture, picture->mipmaps());
    resource->uploadedVersion = picture->version();
    // Comes after glTexImage2D has taken its copy and the mipmaps are made, because the picture
    // may drop its CPU pixels here.
    picture->Uploaded();
  }
  return resource->name;
}

void GlDevice::DrawMesh(const Mesh& mesh, int subMesh) {
  const GlMesh& resource = UploadMesh(mesh);
  // A broken mesh or a submesh number out of range draws nothing.
  if (!resource.valid || subMesh < 0 || static_cast<size_t>(subMesh) >= resource.subMeshes.size()) return;
  const auto [first, count] = resource.subMeshes[static_cast<size_t>(subMesh)];
  if (count == 0) return;
  glBindVertexArray(resource.vao);
  // With an index buffer bound, the last argument is a byte offset: a submesh starting at index 6
  // begins at byte 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * sizeof(uint32_t)));
}

// Uploads ahead of time, so the first draw of the mesh finds its copy ready.
void GlDevice::PrepareMesh(const Mesh& mesh) { UploadMesh(mesh); }

// Covers the viewport using whatever program is current. It leaves depth testing, culling and
// depth writes off, so a caller that clears or writes depth next turns writes back on.
void GlDevice::DrawScreenQuad() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  DrawMesh(screenQuad_, 0);
}

void GlDevice::ApplyState(const ShaderInfo& shader) {
  switch (shader.blend) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    case BlendMode::Alpha:
      // Two stamps of alpha 0.5 on a clear target give 0.5 and then 0.5 + 0.5 * 0.5 = 0.75. Using
      // the colour factors for alpha would give 0.25 and then 0.375.
      glEnable(GL_BLEND);
      // Alpha accumulates too, so stamps drawn into a clear render texture keep their coverage.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Colour is added in proportion to source alpha, while the target's own alpha stays as it
      // was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
  if (shader.zTest) {
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface can be drawn again exactly over itself.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(shader.zWrite ? GL_TRUE : GL_FALSE);
  if (shader.cull == CullMode::Back) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
}

void GlDevice::BeginFrame(int screenWidth, int screenHeight) {
  // RenderShadowMap resets the count, so the map shrinks at the 121st BeginFrame after the last
  // shadow drawing. At one texel the count stands still.
  if (shadowMapSize_ > 1 && ++framesWithoutShadows_ > kShadowMapIdleFrames) SizeShadowMap(1);
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // glClear obeys the scissor rectangle and the depth mask, so both are opened up before clearing;
  // the same holds wherever this device clears.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, screenWidth, screenHeight);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// At full size the map is 16 MB of depth, which a software renderer keeps in the game's own memory:
// it takes that size when a light casts shadows and shrinks to one texel (still a complete texture
// for the shaders' shadow sampler) once no light has for a while.
void GlDevice::SizeShadowMap(int size) {
  if (shadowMapSize_ == size) return;
  // New storage under the same texture name keeps the shadow framebuffer's attachment, but the old
  // depths are lost. The texture stays bound afterwards.
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  shadowMapSize_ = size;
}

void GlDevice::RenderShadowMap(const ShadowSetup& setup, const std::vector<DrawCommand>& casters) {
  Program& program = ProgramFor("Internal/ShadowDepth", {});
  // Without the program the idle count is left running, so the map can still shrink.
  if (!program.id) return;
  framesWithoutShadows_ = 0;
  SizeShadowMap(kShadowMapSize);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Both sides of a surface cast shadows, and mirrored models need no change of winding here.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths slightly away from the light, more on steep slopes, so that lit surfaces
  // do not shadow themselves.
  glPolygonOffset(2.f, 4.f);
  glUseProgram(program.id);
  glUniformMatrix4fv(program.Location("u_ViewProj"), 1, GL_FALSE, glm::value_ptr(setup.viewProjection));
  // Material state is not applied to casters: each is drawn as a solid shape with just its model
  // matrix.
  for (const DrawCommand& c : casters) {
    if (!c.mesh) continue;
    glUniformMatrix4fv(program.Location("u_Model"), 1, GL_FALSE, glm::value_ptr(c.model));
    DrawMesh(*c.mesh, c.subMesh);
  }
  // Left on, the offset would shift the depth of ordinary drawing too.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::BeginPass(const PassSetup& setup) {
  // Kept for Draw, which takes its viewport, matrices and lighting from here until EndPass.
  pass_ = setup;
  inPass_ = true;
  BindTarget(setup.target);
  const glm::ivec4& v = setup.viewport;
  glViewport(v.x, v.y, v.z, v.w);
  // The viewport rectangle bounds the clear as well as the drawing.
  glEnable(GL_SCISSOR_TEST);
  glScissor(v.x, v.y, v.z, v.w);
  glDepthMask(GL_TRUE);
  // Done for each clear mode, even Nothing, so a pass does not inherit the stencil marks of the
  // one before.
  ClearStencil();
  const Color& b = setup.background;
  switch (setup.clear) {
    case CameraClearFlags::SolidColor:
      glClearColor(b.r, b.g, b.b, b.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Skybox: {
      // Depth alone is cleared because the sky quad paints over the colour of the whole viewport.
      glClear(GL_DEPTH_BUFFER_BIT);
      Program& sky = ProgramFor("Internal/Sky", {});
      if (!sky.id) break;
      glUseProgram(sky.id);
      // The sky takes the ambient light's hue, livelier and at daylight brightness, paler towards
      // the horizon.
      const glm::vec3 ambient = glm::max(setup.lighting.ambientSky, glm::vec3(1e-3f));
      // The weighted sum is perceived brightness; moving away from it by 2.2 deepens the hue.
      // Ambient (0.2, 0.3, 0.5) has grey 0.292 and becomes about (0.09, 0.31, 0.75). Scaling the
      // largest channel to 0.92 gives a top of (0.11, 0.38, 0.92), and the bottom is about (0.60,
      // 0.72, 0.96). The lower limits of 0.001 keep a black ambient from dividing by zero.
      const float grey = glm::dot(ambient, glm::vec3(0.3f, 0.59f, 0.11f));
      const glm::vec3 vivid = glm::max(glm::vec3(grey) + (ambient - grey) * 2.2f, glm::vec3(1e-3f));
      const glm::vec3 top = vivid / std::max({vivid.r, vivid.g, vivid.b}) * 0.92f;
      const glm::vec3 bottom = glm::mix(top, glm::vec3(1), 0.55f);
      glUniform3fv(sky.Location("u_SkyTop"), 1, glm::value_ptr(top));
      glUniform3fv(sky.Location("u_SkyBottom"), 1, glm::value_ptr(bottom));
      glDisable(GL_BLEND);
      DrawScreenQuad();
      // DrawScreenQuad switched depth writes off.
      glDepthMask(GL_TRUE);
      break;
    }
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
}

GlDevice::Program& GlDevice::ProgramForMaterial(const Material& material) {
  const ShaderInfo& shader = material.shader();
  // Keywords the shader does not declare are left out so they cannot spawn identical programs, and
  // sorting lets the same set in another order share one.
  std::vector<std::string> keywords;
  for (const std::string& keyword : material.keywords())
    if (std::find(shader.keywords.begin(), shader.keywords.end(), keyword) != shader.keywords.end())
      keywords.push_back(keyword);
  std::sort(keywords.begin(), keywords.end());
  Program& program = ProgramFor(shader.name, keywords, &shader);
  // A shader that failed to build is drawn with the error program. That one may have failed as
  // well, so Draw checks the id again.
  return program.id ? program : ProgramFor("Internal/Error", {});
}

const Texture& GlDevice::TextureOf(const Material& material, const ShaderProperty& property,
                                   const Texture* mainTexture) {
  // The draw command's texture wins for "_MainTex", as when a renderer supplies its own picture;
  // then comes the material's, then the property's named default, and finally white.
  if (property.name == "_MainTex" && mainTexture) return *mainTexture;
  if (const Texture* texture = material.TextureFor(property)) return *texture;
  const auto fallback = BuiltinTextures::Find(property.defaultTexture);
  return fallback ? *fallback : *BuiltinTextures::White();
}

// Builds the program and uploads the textures before the first draw. A main texture that a draw
// command brings along is not known here and is not covered.
void GlDevice::PrepareMaterial(const Material& material) {
  ProgramForMaterial(material);
  for (const ShaderProperty& property : material.shader().properties)
    if (property.type == ShaderPropertyType::Texture) TextureName(TextureOf(material, property, nullptr));
}

void GlDevice::Draw(const DrawCommand& command) {
  if (!inPass_ || !command.mesh || !command.material) return;
  const Material& material = *command.material;
  const ShaderInfo& shader = material.shader();
  Program& program = ProgramForMaterial(material);
  if (!program.id) return;
  glUseProgram(program.id);

  // Textures first: making a render texture's device copy rebinds framebuffers and state.
  GLint unit = 0;
  for (const ShaderProperty& property : shader.properties) {
    const GLint location = program.Location(property.name);
    if (property.type == ShaderPropertyType::Texture) {
      const Texture* texture = &TextureOf(material, property, command.mainTexture);
      const GLuint name = TextureName(*texture);
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
      glBindTexture(GL_TEXTURE_2D, name);
      glUniform1i(location, unit);
      if (property.name == "_MainTex")
        glUniform2fv(program.Location("u_MainTexTexel"), 1, glm::value_ptr(texture->texelSize()));
      // Units are handed out by position among the shader's texture properties, even for a texture
      // the program turns out not to use.
      ++unit;
    } else if (property.type == ShaderPropertyType::Float) {
      glUniform1f(location, material.ValueFor(property).x);
    } else {
      glUniform4fv(location, 1, glm::value_ptr(material.ValueFor(property)));
    }
  }

  // Applied after the textures, because making a render target's copy changes the depth mask, and
  // the viewport set below with it.
  ApplyState(shader);
  // A negative scale mirrors the triangles' winding, so the faces seen from the front turn with it.
  glFrontFace(glm::determinant(glm::mat3(command.model)) < 0 ? GL_CCW : GL_CW);
  ApplyStencil(command.stencil);
  const glm::ivec4& v = pass_.viewport;
  glViewport(v.x, v.y, v.z, v.w);
  glEnable(GL_SCISSOR_TEST);
  if (command.hasClip) {
    // The drawn area is where clip and viewport overlap: a viewport of 100 x 100 at the origin and
    // a clip at (80, 50) sized 40 x 20 leave 20 x 20 at (80, 50). When nothing overlaps, the draw
    // is skipped.
    const int x0 = std::max(v.x, command.clip.x), y0 = std::max(v.y, command.clip.y);
    const int x1 = std::min(v.x + v.z, command.clip.x + command.clip.z),
              y1 = std::min(v.y + v.w, command.clip.y + command.clip.w);
    if (x1 <= x0 || y1 <= y0) return;
    glScissor(x0, y0, x1 - x0, y1 - y0);
  } else {
    glScissor(v.x, v.y, v.z, v.w);
  }

  const glm::mat4 viewProjection = pass_.projection * pass_.view;
  // The inverse transpose keeps normals perpendicular under uneven scale: where x is stretched by
  // 2, the normal's x shrinks by half.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(command.model)));
  glUniformMatrix4fv(program.Location("u_Model"), 1, GL_FALSE, glm::value_ptr(command.model));
  glUniformMatrix4fv(program.Location("u_ViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix3fv(program.Location("u_NormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform3fv(program.Location("u_CameraPos"), 1, glm::value_ptr(pass_.cameraPosition));
  const LightingState& light = pass_.lighting;
  const glm::vec3 toLight = glm::normalize(light.toLight);
  glUniform3fv(program.Location("u_LightDir"), 1, glm::value_ptr(toLight));
  glUniform3fv(program.Location("u_LightColor"), 1, glm::value_ptr(light.lightColor));
  glUniform3fv(program.Location("u_AmbientSky"), 1, glm::value_ptr(light.ambientSky));
  glUniform3fv(program.Location("u_AmbientGround"), 1, glm::value_ptr(light.ambientGround));
  // Shadows need the light to cast them, the object to accept them and a lit shader.
  const bool shadows = light.shadows && command.receiveShadows && shader.lit;
  glUniform1i(program.Location("u_ShadowsOn"), shadows ? 1 : 0);
  glUniform1i(program.Location("u_SoftShadows"), light.softShadows ? 1 : 0);
  glUniform1f(program.Location("u_ShadowStrength"), light.shadowStrength);
  glUniformMatrix4fv(program.Location("u_ShadowMatrix"), 1, GL_FALSE, glm::value_ptr(light.shadowViewProjection));
  // Bound even when shadows are off: the sampler would otherwise default to unit 0 and share it
  // with a colour texture, and OpenGL refuses to draw when different sampler types use one unit.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glUniform1i(program.Location("u_ShadowMap"), static_cast<GLint>(kShadowUnit));
  DrawMesh(*command.mesh, command.subMesh);
}

void GlDevice::EndPass() {
  inPass_ = false;
  // Resets stencil and scissor so that clears and blits outside a pass are not limited by the last
  // command.
  ApplyStencil({});
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlDevice::Blit(const Texture& source, const RenderTexture& target, const Material* material) {
  // Fetched before the target is bound, since this may upload the source.
  const GLuint sourceName = TextureName(source);
  BindTarget(&target);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, target.width(), target.height());
  glDisable(GL_BLEND);
  if (material) {
    PassSetup setup;
    setup.target = &target;
    setup.viewport = {0, 0, target.width(), target.height()};
    // Keeps the target's present pixels, so a blending material can add to them.
    setup.clear = CameraClearFlags::Nothing;
    BeginPass(setup);
    DrawCommand command;
    command.mesh = &screenQuad_;
    command.material = material;
    // The source stands in for the material's own "_MainTex" for this one draw.
    command.mainTexture = &source;
    Draw(command);
    EndPass();
    return;
  }
  // The plain copy runs with blending off, so source alpha replaces the target's instead of mixing
  // with it.
  Program& program = ProgramFor("Internal/Blit", {});
  if (!program.id) return;
  glUseProgram(program.id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sourceName);
  glUniform1i(program.Location("_MainTex"), 0);
  DrawScreenQuad();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Works outside a pass and clears the full target, creating its device copy if needed. The
// window's framebuffer is bound afterwards.
void GlDevice::ClearRenderTexture(const RenderTexture& target, const Color& color) {
  BindTarget(&target);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, target.width(), target.height());
  glClearColor(color.r, color.g, color.b, color.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlDevice::ReadScreen(int& width, int& height, std::vector<uint8_t>& rgba) {
  // The size comes from BeginFrame, so there is nothing to read before the first frame.
  if (screenWidth_ <= 0 || screenHeight_ <= 0) return false;
  width = screenWidth_;
  height = screenHeight_;
  rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  // Older errors are drained first so that the final check speaks for this read alone.
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The finished picture is in the back buffer until the window swaps; after that its contents are
  // undefined, so the read belongs before the swap.
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // The screen is opaque; what blending left in its alpha channel means nothing.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return glGetError() == GL_NO_ERROR;
}

bool GlDevice::ReadRenderTexture(const RenderTexture& target, std::vector<uint8_t>& rgba) {
  const GlTarget* resource = LiveResource<GlTarget>(target.deviceSlot());
  // A target that has not been drawn into or sampled in this context has no pixels to give, and
  // none are created for it.
  if (!resource) return false;
  // Sized from the device copy, which may still have the target's earlier size. Alpha is returned
  // as stored, unlike in ReadScreen.
  rgba.assign(static_cast<size_t>(resource->width) * static_cast<size_t>(resource->height) * 4, 0);
  while (glGetError() != GL_NO_ERROR) {
  }
  GLint bound = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resource->framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, resource->width, resource->height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // Puts the previous read framebuffer back, so a read in the middle of other work does not
  // disturb it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
  return glGetError() == GL_NO_ERROR;
}

}  // namespace engine::gl
