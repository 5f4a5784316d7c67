/*
 * Turns the live renderers, immediate draws and canvases into sorted command lists and plays them
 * to the device, one pass per camera. RenderFrame opens the device frame, gathers the renderers
 * once, lets Lighting draw the shadow map, then calls DrawCamera for each camera that is due and
 * adds the overlay pass last. Every camera shares the same lighting, including a shadow map fitted
 * to the main camera. Each step also records into last_, which is therefore reset before anything
 * else.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMaskPass.h"

namespace engine {
namespace {

glm::vec3 Rgb(const Color& c, float scale = 1.f) { return glm::vec3(c.r, c.g, c.b) * scale; }

// Planes of the view frustum (inward normals) from a view-projection matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
  // GLM stores columns, so the transpose makes the matrix rows addressable. Each plane is the w
  // row plus or minus another row, which restates the clip test -w <= x, y, z <= w. Dividing by
  // the normal's length turns the plane equation into a true distance.
  const glm::mat4 t = glm::transpose(m);
  std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
  return planes;
}

bool Visible(const std::array<glm::vec4, 6>& planes, const Bounds& b) {
  for (const glm::vec4& p : planes) {
    const glm::vec3 n(p);
    // How far the box extends along the plane's normal. With the plane x + 5 >= 0 and a half size
    // of 2, a centre at x = -6 gives 1 and stays, while -8 gives -1 and is culled. A box outside
    // the frustum but behind no single plane is kept, which costs a draw but loses nothing.
    const float reach = glm::dot(glm::abs(n), b.extents);
    if (glm::dot(n, b.center) + p.w + reach < 0) return false;
  }
  return true;
}

bool IsTransparent(int queue) { return queue >= Shader::kAlphaTestQueue + 50; }

glm::ivec4 ViewportPixels(const Camera& camera) {
  const Rect pixels = camera.pixelRect();
  return {static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)),
          static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height))};
}

// A screen camera whose whole viewport a later screen camera clears to a colour or the sky shows
// nothing: for the frames of a level swap the old level's camera sits under the new one's, and
// drawing it would double the cost of those frames.
bool HiddenByLaterCamera(const std::vector<Camera*>& cameras, size_t index) {
  const glm::ivec4 covered = ViewportPixels(*cameras[index]);
  // One later camera must cover the whole viewport by itself: two that each clear half of it do
  // not count. Cameras drawing into textures leave the screen alone, and the other clear modes let
  // the earlier picture show through.
  for (size_t later = index + 1; later < cameras.size(); ++later) {
    const Camera& camera = *cameras[later];
    if (camera.targetTexture()) continue;
    if (camera.clearFlags() != CameraClearFlags::SolidColor && camera.clearFlags() != CameraClearFlags::Skybox)
      continue;
    const glm::ivec4 cover = ViewportPixels(camera);
    if (cover.x <= covered.x && cover.y <= covered.y && cover.x + cover.z >= covered.x + covered.z &&
        cover.y + cover.w >= covered.y + covered.w)
      return true;
  }
  return false;
}

}  // namespace

void RenderPipeline::SortCommands(std::vector<DrawCommand>& commands, const glm::vec3& cameraPosition,
                                  const glm::vec3& cameraForward, bool orthographic) {
  for (size_t i = 0; i < commands.size(); ++i) {
    DrawCommand& c = commands[i];
    c.sequence = static_cast<uint32_t>(i);
    // An orthographic view has no single eye point, so depth along the view direction decides
    // there; otherwise objects off to the side would count as farther away.
    c.distance = orthographic ? glm::dot(c.sortPoint - cameraPosition, cameraForward)
                              : glm::distance(c.sortPoint, cameraPosition);
  }
  std::stable_sort(commands.begin(), commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
    if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Opaque draws go near to far, so hidden pixels can fail the depth test early; transparent
    // ones go far to near, so each blends over what lies behind it. Both commands have the same
    // queue here, so the test on a holds for b too.
    if (a.distance != b.distance)
      return IsTransparent(a.renderQueue) ? a.distance > b.distance : a.distance < b.distance;
    return a.sequence < b.sequence;
  });
}

LightingState RenderPipeline::Lighting(const std::vector<Renderer*>& renderers) {
  LightingState lighting;
  // The early returns below hand back whatever is filled in so far; shadows is set only once a map
  // has been drawn.
  const Light* light = Light::main();
  if (!light) return lighting;
  lighting.toLight = -light->transform().forward();
  lighting.lightColor = Rgb(light->color(), light->intensity());
  lighting.ambientSky = Rgb(light->ambientSkyColor());
  lighting.ambientGround = Rgb(light->ambientGroundColor());
  if (light->shadows() == LightShadows::None || !device_.drawsFrames()) return lighting;

  // One shadow map per frame around what the main camera sees nearby.
  const Camera* viewer = Camera::main();
  if (!viewer) return lighting;
  const float reach = std::min(viewer->farClipPlane(), light->shadowDistance());
  glm::vec3 centre(0);
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: i = 5 gives right, bottom, far, that is (1, 0, reach).
    const glm::vec3 v((i & 1) ? 1.f : 0.f, (i & 2) ? 1.f : 0.f, (i & 4) ? reach : viewer->nearClipPlane());
    corners[static_cast<size_t>(i)] = viewer->ViewportToWorldPoint(v);
    centre += corners[static_cast<size_t>(i)] / 8.f;
  }
  float radius = 0;
  // A sphere around the corners, unlike a tight box, keeps its size when the camera turns, so the
  // texel size below stays steady too. The minimum of 1 keeps that texel size from reaching zero,
  // as it is a divisor.
  for (const glm::vec3& c : corners) radius = std::max(radius, glm::distance(c, centre));
  radius = std::max(radius, 1.f);
  // lookAt breaks down when up is parallel to the view direction, as with a light straight
  // overhead.
  const glm::vec3 up = std::abs(lighting.toLight.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 view = glm::lookAt(centre + lighting.toLight * radius * 2.f, centre, up);
  // Whole shadow-map texels per step keep shadow edges from crawling as the camera moves.
  constexpr float kMapSize = 2048.f;
  // With a radius of 32 a texel is 0.03125 units. A world origin at x = 0.05 is 1.6 texels, rounds
  // to 2, and the view shifts by 0.0125.
  const float texel = 2.f * radius / kMapSize;
  glm::vec4 origin = view * glm::vec4(0, 0, 0, 1);
  view = glm::translate(glm::mat4(1), glm::vec3(std::round(origin.x / texel) * texel - origin.x,
                                                std::round(origin.y / texel) * texel - origin.y, 0)) *
         view;
  // The light's eye stands two radii from the centre, so the sphere fills depths from one to three
  // radii; the rest leaves room for casters in front of it.
  const glm::mat4 viewProjection = glm::ortho(-radius, radius, -radius, radius, 0.01f, radius * 4.f) * view;

  std::vector<DrawCommand> casters;
  RenderContext context{*viewer, viewer->transform().position(), viewer->transform().forward(), casters};
  // There is no frustum test here, because an object outside the view can still cast a shadow into
  // it.
  for (Renderer* r : renderers)
    if (r->castShadows() && viewer->cullingMask().Contains(r->sceneObject().layer())) r->CollectDraws(context);
  std::erase_if(casters, [](const DrawCommand& c) { return !c.castShadows || IsTransparent(c.renderQueue); });
  if (casters.empty()) return lighting;
  device_.RenderShadowMap({viewProjection}, casters);
  lighting.shadows = true;
  lighting.shadowViewProjection = viewProjection;
  lighting.shadowStrength = light->shadowStrength();
  lighting.softShadows = light->shadows() == LightShadows::Soft;
  last_.shadowMap = true;
  return lighting;
}

void RenderPipeline::DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers,
                                const LightingState& lighting) {
  const Transform& t = camera.transform();
  const glm::vec3 position = t.position(), forward = t.forward();
  const glm::mat4 view = camera.worldToCameraMatrix(), projection = camera.projectionMatrix();
  const auto planes = FrustumPlanes(projection * view);
  std::vector<DrawCommand> commands;
  RenderContext context{camera, position, forward, commands};
  for (Renderer* r : renderers) {
    if (!camera.cullingMask().Contains(r->sceneObject().layer())) continue;
    if (!Visible(planes, r->bounds())) continue;
    r->CollectDraws(context);
  }
  // Immediate draws skip the frustum test. One without a camera goes to every camera that sees its
  // layer.
  for (const ImmediateDraw& d : immediate_) {
    if (d.camera && d.camera != &camera) continue;
    if (!camera.cullingMask().Contains(d.layer)) continue;
    DrawCommand c;
    c.mesh = d.mesh.get();
    c.subMesh = d.subMesh;
    c.material = d.material.get();
    c.model = d.matrix;
    c.sortPoint = glm::vec3(d.matrix[3]);
    c.renderQueue = d.material->renderQueue();
    commands.push_back(c);
  }
  if (canvases_) canvases_->CollectCameraDraws(camera, commands);
  SortCommands(commands, position, forward, camera.orthographic());
  // Masks are resolved on the sorted list, so this must follow SortCommands.
  ResolveSpriteMasks(commands);

  PassSetup setup;
  setup.target = camera.targetTexture().get();
  setup.viewport = ViewportPixels(camera);
  setup.clear = camera.clearFlags();
  setup.background = camera.backgroundColor();
  setup.view = view;
  setup.projection = projection;
  setup.cameraPosition = position;
  setup.lighting = lighting;
  device_.BeginPass(setup);
  for (const DrawCommand& c : commands) device_.Draw(c);
  device_.EndPass();
  last_.cameras.push_back({&camera, std::move(commands)});
}

void RenderPipeline::RenderFrame(bool toScreen) {
  last_ = {};
  device_.BeginFrame(Screen::width(), Screen::height());
  // Taken before the world check, so draws queued for this frame are collected even when there is
  // no world.
  immediate_ = Graphics::TakeDrawsForFrame(Time::frameCount());
  if (!World::Exists()) {
    device_.EndFrame();
    return;
  }
  if (canvases_) canvases_->PrepareFrame();
  std::vector<Renderer*> renderers;
  for (Renderer* r : World::Current().Live<Renderer>()) renderers.push_back(r);
  const LightingState lighting = Lighting(renderers);
  const std::vector<Camera*> cameras = Camera::allCameras();
  for (size_t i = 0; i < cameras.size(); ++i) {
    const Camera& camera = *cameras[i];
    // Cameras with a target texture run even when the screen is not drawn, since later frames may
    // build on their contents.
    const bool drawn = camera.targetTexture() || (toScreen && !HiddenByLaterCamera(cameras, i));
    if (drawn) DrawCamera(camera, renderers, lighting);
  }

  if (canvases_ && toScreen) {
    // The overlay list is drawn in the order it arrives, without SortCommands. Clearing nothing
    // keeps the cameras' picture beneath it, and the projection takes pixels: on a screen 1920
    // wide, x = 960 is the middle.
    canvases_->CollectOverlayDraws(last_.overlay);
    if (!last_.overlay.empty()) {
      PassSetup setup;
      setup.viewport = {0, 0, Screen::width(), Screen::height()};
      setup.clear = CameraClearFlags::Nothing;
      setup.projection = glm::ortho(0.f, static_cast<float>(Screen::width()), 0.f, static_cast<float>(Screen::height()),
                                    -1000.f, 1000.f);
      setup.cameraPosition = {Screen::width() * 0.5f, Screen::height() * 0.5f, -1000.f};
      setup.lighting = lighting;
      device_.BeginPass(setup);
      for (const DrawCommand& c : last_.overlay) device_.Draw(c);
      device_.EndPass();
    }
  }
  // Commands hold raw mesh and material pointers, so the shared ones in immediate_ must be kept
  // until all passes are drawn.
  immediate_.clear();
  device_.EndFrame();
}

}  // namespace engine
