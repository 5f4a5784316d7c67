/*
 * Loads and unloads scenes for a world, either at once or spread over frames. LoadScene parses and
 * builds before returning, while the async calls only queue an operation that ProcessLoads
 * advances from the front of the queue. A queued load parses on its own thread, then
 * ContinueActivation creates the scene, builds its objects in steps, prepares the assets and
 * finally activates it, stopping whenever the frame's budget is spent. Progress lives in the
 * queued entry, so the next call resumes where the last one stopped. Scene names resolve through
 * the build list, which LoadBuildSettings must fill first.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/FrameTimings.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// How many of a loading level's assets do their slow part on workers at once: the one being
// prepared and the next, which keeps the main thread fed while each worker's decoded copy (and
// the allocator's memory of the thread that made it) stays a picture or two.
constexpr size_t kAssetsPreparedAhead = 2;

// Runs on a loader thread: only file reading and JSON parsing happen here.
std::shared_ptr<const Json> ParseSceneFile(const std::filesystem::path& file, const std::string& path) {
  std::ifstream in(file, std::ios::binary);
  // Failures are thrown because a future stores the exception and rethrows it from get(), which
  // carries it from the loader thread to ProcessLoads.
  if (!in) throw AssetError(path + ": cannot be read");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto document = ParseJson(text);
  if (!document) throw AssetError(path + ": " + document.error());
  return std::make_shared<const Json>(std::move(document).value());
}

}  // namespace

SceneManager::SceneManager(World& world) : world_(world) {}

// Waits for parsing still in flight. Unloads, unresolved names and results already taken have no
// valid future, and waiting on one would be undefined.
SceneManager::~SceneManager() {
  for (auto& pending : pending_)
    if (pending->parsed.valid()) pending->parsed.wait();
}

Status SceneManager::LoadBuildSettings() {
  auto text = Assets::ReadText("BuildSettings.json");
  if (!text) return Status::Fail("BuildSettings.json: cannot be read under " + Assets::Root().string());
  // Malformed text becomes a null document, which then fails the shape test below and gets the
  // same message.
  const Json document = ParseJson(*text).value_or(Json());
  if (!document.is_object() || !document.contains("scenes") || !document["scenes"].is_array())
    return Status::Fail("BuildSettings.json: expected {\"scenes\": [paths]}");
  std::vector<std::string> list;
  for (const Json& entry : document["scenes"]) {
    if (!entry.is_string()) return Status::Fail("BuildSettings.json: scenes: every entry is a path");
    list.push_back(entry.get<std::string>());
  }
  // Replaced only once every entry has passed, so a failed read leaves the former list in place.
  buildList_ = std::move(list);
  return Status::Ok();
}

const std::string& SceneManager::GetScenePathByBuildIndex(int index) const {
  // Returned by reference for an index out of range, so it has to outlive the call.
  static const std::string none;
  return index >= 0 && index < sceneCountInBuildSettings() ? buildList_[static_cast<size_t>(index)] : none;
}

// Drops the folders and the last extension: "Levels/One.json" gives "One".
std::string SceneManager::NameFromPath(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// Accepts a full path or a bare name. When two paths share a name, the earlier one in the build
// list wins; an empty result means no match.
std::string SceneManager::Resolve(const std::string& nameOrPath) const {
  for (const std::string& path : buildList_)
    if (path == nameOrPath || NameFromPath(path) == nameOrPath) return path;
  return {};
}

Expected<Scene*> SceneManager::CreateSceneFor(const std::string& path, const Json& document, LoadSceneMode mode) {
  // Checked before any scene is closed, so a document of the wrong shape leaves the current scenes
  // open even in Single mode.
  if (!document.is_object() || document.value("type", "") != "Scene" || !document.contains("objects"))
    return Expected<Scene*>::Fail(path + ": expected {\"type\": \"Scene\", \"objects\": [...]}");
  if (mode == LoadSceneMode::Single)
    while (!world_.scenes().empty()) world_.CloseScene(*world_.scenes().back());
  const auto it = std::find(buildList_.begin(), buildList_.end(), path);
  const int buildIndex = it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
  return Expected<Scene*>::Ok(&world_.CreateScene(NameFromPath(path), path, buildIndex));
}

Expected<Scene*> SceneManager::Build(const std::string& path, const Json& document, LoadSceneMode mode) {
  const Expected<Scene*> scene = CreateSceneFor(path, document, mode);
  if (!scene) return scene;
  try {
    BuildObjects(**scene, document["objects"], nullptr, path);
  } catch (const AssetError& failure) {
    // Removes the partly built scene. In Single mode the scenes open before the load are already
    // closed by then and do not come back.
    world_.CloseScene(**scene);
    return Expected<Scene*>::Fail(failure.what());
  }
  return scene;
}

void SceneManager::SetActivationBudget(ActivationBudget budget) {
  // With a limit of 0 the test built >= objects would hold from the start, and no load could ever
  // advance.
  budget.objects = std::max(budget.objects, 1);
  budget_ = budget;
}

// Returns true when the load is over, whether it succeeded or set operation.error, and false when
// it must continue in a later frame. The scene, build and asset position are kept in next between
// calls.
bool SceneManager::ContinueActivation(Pending& next, const Stopwatch& frameClock, int& built) {
  SceneOperation& operation = *next.operation;
  if (!next.scene) {
    const Expected<Scene*> created = CreateSceneFor(next.path, *next.document, next.mode);
    if (!created) {
      operation.error = created.error();
      return true;
    }
    next.scene = *created;
  }
  // Other code may close the scene between frames, so the pointer is only compared with the open
  // scenes until it is known to be among them.
  const bool open =
      std::any_of(world_.scenes().begin(), world_.scenes().end(), [&](const auto& s) { return s.get() == next.scene; });
  if (!open) {
    operation.error = next.path + ": the scene was closed while it loaded";
    next.build.reset();
    return true;
  }
  const auto spent = [&] { return built >= budget_.objects || frameClock.Milliseconds() >= budget_.milliseconds; };
  try {
    // The document stays alive with the build, which reads its nodes in place.
    if (!next.build)
      next.build = std::make_unique<SceneBuild>(
          *next.scene, std::shared_ptr<const Json>(next.document, &next.document->at("objects")), next.path);
    // The budget is tested between steps, so one step can overshoot it. With a limit of 10 and
    // steps of 4 objects, built goes 4, 8, 12 and then the loop stops. The count is shared by all
    // loads handled in the same ProcessLoads call.
    while (!next.built) {
      if (spent()) return false;
      const AssetLoadRecord record(next.loadedAssets);
      const SceneBuild::Step step = next.build->Next();
      built += next.build->objectsInLastStep();
      next.built = step == SceneBuild::Step::Done;
    }
  } catch (const AssetError& failure) {
    operation.error = failure.what();
    next.build.reset();
    world_.CloseScene(*next.scene);
    return true;
  }
  const std::vector<std::shared_ptr<Asset>>& assets = next.loadedAssets;
  // The index advances only after preparer_ has run, so a return in the middle retries the same
  // asset next frame. At index 0 of 5 assets, ahead is 2: asset 1 is started and asset 0 is waited
  // for. Without a preparer the whole stage is skipped.
  for (; preparer_ && next.preparedAssets < assets.size(); ++next.preparedAssets) {
    if (frameClock.Milliseconds() >= budget_.milliseconds) return false;
    // The next asset does its slow part (decoding pictures) on a worker meanwhile; one whose
    // part is still running is waited for only while this frame's budget lasts.
    const size_t ahead = std::min(assets.size(), next.preparedAssets + kAssetsPreparedAhead);
    for (size_t i = next.preparedAssets + 1; i < ahead; ++i) (void)assets[i]->PrepareInBackground();
    while (!assets[next.preparedAssets]->PrepareInBackground()) {
      if (frameClock.Milliseconds() >= budget_.milliseconds) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    preparer_(*assets[next.preparedAssets]);
  }
  next.loadedAssets.clear();
  // Comes after every object is built and every asset prepared, so a load spread over several
  // frames is activated in one go. The caller sees the scene in the operation only after this.
  next.build->Activate();
  next.build.reset();
  operation.scene = next.scene;
  return true;
}

// Blocks until the scene is built and does not pass through the queue, so it can finish ahead of
// async loads requested earlier. Errors are both logged and returned.
Expected<Scene*> SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode) {
  const std::string path = Resolve(nameOrPath);
  Expected<Scene*> scene = Expected<Scene*>::Fail("scene \"" + nameOrPath + "\" is not in the build list");
  if (!path.empty()) {
    try {
      auto document = ParseSceneFile(Assets::FullPath(path), path);
      scene = Build(path, *document, mode);
    } catch (const AssetError& e) {
      scene = Expected<Scene*>::Fail(e.what());
    }
  }
  if (!scene) LogSink::Write(LogSeverity::Error, scene.error());
  return scene;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath, LoadSceneMode mode) {
  auto pending = std::make_unique<Pending>();
  pending->operation = std::make_shared<SceneOperation>();
  pending->mode = mode;
  pending->path = Resolve(nameOrPath);
  if (pending->path.empty()) {
    // An unknown name is still queued, so its error is reported through the operation when its
    // turn comes.
    pending->parseError = "scene \"" + nameOrPath + "\" is not in the build list";
  } else {
    // The explicit async policy matters: a deferred task never reports ready, so the poll in
    // ProcessLoads would wait for it forever.
    pending->parsed = std::async(std::launch::async, ParseSceneFile, Assets::FullPath(pending->path), pending->path);
  }
  auto operation = pending->operation;
  pending_.push_back(std::move(pending));
  return operation;
}

// The pointer is just stored here; ProcessLoads checks that it is still an open scene before
// closing it.
std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  auto pending = std::make_unique<Pending>();
  pending->operation = std::make_shared<SceneOperation>();
  pending->unload = true;
  pending->unloadTarget = scene;
  auto operation = pending->operation;
  pending_.push_back(std::move(pending));
  return operation;
}

int SceneManager::ProcessLoads() {
  // Started once per call, so all queued operations share one time budget.
  const Stopwatch frameClock;
  int built = 0;
  // Operations finish in the order they were asked for, as a held load blocks those behind it.
  while (!pending_.empty()) {
    Pending& next = *pending_.front();
    SceneOperation& operation = *next.operation;
    if (next.unload) {
      const bool known = std::any_of(world_.scenes().begin(), world_.scenes().end(),
                                     [&](const auto& s) { return s.get() == next.unloadTarget; });
      if (known)
        world_.CloseScene(*next.unloadTarget);
      else
        operation.error = "the scene to unload is not loaded";
      operation.Complete();
      pending_.erase(pending_.begin());
      continue;
    }
    // The future can be read only once, so a document or error kept from an earlier frame skips
    // this block. An unresolved name also skips it, having no future to ask.
    if (!next.document && next.parseError.empty()) {
      if (!budget_.waitForParsing && next.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return built;
      try {
        next.document = next.parsed.get();
      } catch (const AssetError& e) {
        next.parseError = e.what();
      }
    }
    if (next.parseError.empty()) {
      // Progress stays at 0.9 while the caller withholds allowSceneActivation or the build is
      // unfinished.
      operation.SetProgress(0.9f);
      if (!operation.allowSceneActivation) return built;
      if (!ContinueActivation(next, frameClock, built)) return built;
    } else {
      operation.error = next.parseError;
    }
    if (!operation.error.empty()) LogSink::Write(LogSeverity::Error, operation.error);
    // Must precede the erase, which destroys the entry that both references point into.
    operation.Complete();
    pending_.erase(pending_.begin());
  }
  return built;
}

int SceneManager::sceneCount() const { return static_cast<int>(world_.scenes().size()); }

Scene* SceneManager::GetSceneAt(int index) const {
  return index >= 0 && index < sceneCount() ? world_.scenes()[static_cast<size_t>(index)].get() : nullptr;
}

// With several open scenes of one name, the first in the world's order is returned.
Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (const auto& scene : world_.scenes())
    if (scene->name() == name) return scene.get();
  return nullptr;
}

}  // namespace engine
