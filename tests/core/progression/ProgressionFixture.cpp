/*
 * Puts the engine into a headless state rooted in a temporary folder, then drives GameApplication
 * through its public calls as a player's progress would. SetUp has to run before the helpers,
 * since they rely on the world and layers it builds. The play helpers reach the application
 * through App(), while the file helpers work on the same folder from outside, so a test can plant
 * bytes before loading or compare them after playing.
 */
#include "core/progression/ProgressionFixture.h"

#include <openssl/evp.h>

#include <fstream>
#include <iterator>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistration.h"
#include "engine/render/Screen.h"
#include "sdk/PreferenceStore.h"
#include "support/Succeeded.h"

namespace progression_test {

OSTRAK_REGISTER(RunningGame, "ProgressionTest.RunningGame") { type.Base<::BaseGame::BaseGame>(); }

void ProgressionFixture::SetUp() {
  engine::CommandLine options;
  options.headless = true;
  options.dataDir = data.path().string();
  options.assetsDir = OSTRAK_ASSETS_DIR;
  ASSERT_TRUE(testing_support::Succeeded(engine::Application::Configure(options, OSTRAK_ASSETS_DIR)));
  engine::Assets::SetRoot(OSTRAK_ASSETS_DIR);
  Ostrak::PreferenceStore::UseFolder(data.path());
  world.sceneManager().SetBuildList({"Scenes/Boot.json", "Scenes/PinPull_1.json", "Scenes/PinPull_2.json",
                                     "Scenes/RoadCross_1.json", "Scenes/Stencil_1.json"});
  world.CreateScene("Boot");
  engine::SceneObject& root = *engine::SceneObject::Create("UIManager");
  views = root.AddComponent<UIManager>();
  // ViewsOn uses the UILayer value as an index into LayerTransforms, so these names must be pushed
  // in the order of the enum's values.
  for (const char* name : {"Background", "Foreground", "Overlay"}) {
    engine::SceneObject& parent = *engine::SceneObject::Create(name);
    parent.transform().SetParent(&root.transform(), false);
    views->LayerTransforms.push_back(&parent.transform());
  }
}

void ProgressionFixture::TearDown() {
  // Screen, asset cache and preference store are set through static calls and outlast the fixture,
  // so changes would leak into the next test. The store also has to leave the folder before the
  // data member is destroyed.
  engine::Screen::Configure(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
  engine::Assets::ClearCache();
  Ostrak::PreferenceStore::UseFolder({});
}

GameApplication& ProgressionFixture::App() {
  GameApplication* app = GameApplication::Instance();
  EXPECT_NE(app, nullptr);
  return *app;
}

// References taken from App() or StartWith before this call refer to the destroyed instance; fetch
// the application again afterwards.
void ProgressionFixture::Restart() {
  engine::DestroyImmediate(&App().sceneObject());
  App().LoadData();
}

// The save file is loaded before the list is generated, because levels already played are left out
// of the list.
GameApplication& ProgressionFixture::StartWith(const std::vector<std::string>& levels) {
  GameApplication& app = App();
  app.LoadData();
  app.GenerateLevelList(levels);
  app.BeginLevel();
  return app;
}

// PlayOrder(3) calls NextLevel twice, so the third level is current but not yet recorded. A count
// of 0 still returns the current name.
std::vector<std::string> ProgressionFixture::PlayOrder(int count) {
  std::vector<std::string> names{App().GetLevelName()};
  for (int i = 1; i < count; ++i) {
    App().NextLevel();
    names.push_back(App().GetLevelName());
  }
  return names;
}

RunningGame& ProgressionFixture::CurrentGame() {
  auto* game = engine::SceneObject::Create("Level")->AddComponent<RunningGame>();
  game->runState = BaseGame::BaseGame::RunState::RUNNING;
  App().SetCurrentGame(game);
  return *game;
}

std::filesystem::path ProgressionFixture::SaveFile() const { return data.path() / GameApplication::SAVED_FILE_NAME; }

// An absent file gives an empty vector, just as an empty file does.
std::vector<std::uint8_t> ProgressionFixture::SaveFileBytes() const {
  std::ifstream in(SaveFile(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ProgressionFixture::WriteSaveFile(const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(SaveFile(), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> Record(const std::string& levelString) {
  std::vector<std::uint8_t> digest(16);
  unsigned int length = 0;
  EVP_Digest(levelString.data(), levelString.size(), digest.data(), &length, EVP_md5(), nullptr);
  return digest;
}

// Both numbers are little-endian: Header(1, 3) is 01 00 03 00.
std::vector<std::uint8_t> Header(std::uint16_t version, std::uint16_t count) {
  return {static_cast<std::uint8_t>(version & 0xFF), static_cast<std::uint8_t>(version >> 8),
          static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(count >> 8)};
}

std::vector<std::string> ProgressionFixture::ViewsOn(UILayer layer) const {
  std::vector<std::string> names;
  for (engine::Transform* child : views->LayerTransforms[static_cast<size_t>(layer)]->children())
    if (!child->sceneObject().IsDestroyed()) names.push_back(child->sceneObject().name());
  return names;
}

// Time advances in fixed steps, so 30 frames are half a second of game time.
void ProgressionFixture::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world.RunFrame(1.0 / 60);
}

}  // namespace progression_test
