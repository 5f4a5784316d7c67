#pragma once
// A world with the view stack as the boot scene holds it: a UIManager with one parent per layer.
// Test views are templates made here and put under "Resources/UI/Test/..."; the shipped show and
// hide controller and the shipped views come from build/assets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"
#include "ui/UIManager.h"
#include "ui/UIView.h"

namespace views_test {

// Every hook a view receives, as "Name:Hook", in order.
std::vector<std::string>& Journal();

class RecordingView : public UIView {
  OSTRAK_OBJECT(RecordingView)

 public:
  void OnLoaded() override { Note("OnLoaded"); }
  void OnUnloaded() override { Note("OnUnloaded"); }
  void OnActivated() override { Note("OnActivated"); }
  void OnDeactivated() override { Note("OnDeactivated"); }

 private:
  void Note(const char* hook) { Journal().push_back(sceneObject().name() + ":" + hook); }
};

// A second kind of view, for searches by type.
class OtherView : public RecordingView {
  OSTRAK_OBJECT(OtherView)
};

class ViewStackFixture : public ::testing::Test {
 protected:
  static constexpr const char* kShowHideController = "Animations/UI/View.controller.json";

  void SetUp() override {
    engine::Assets::SetRoot(OSTRAK_ASSETS_DIR);
    Journal().clear();
    engine::SceneObject& root = *engine::SceneObject::Create("UIManager");
    manager = root.AddComponent<UIManager>();
    for (const char* name : {"Background", "Foreground", "Overlay"}) {
      engine::SceneObject& parent = *engine::SceneObject::Create(name);
      parent.transform().SetParent(&root.transform(), false);
      manager->LayerTransforms.push_back(&parent.transform());
    }
  }

  void TearDown() override { engine::Assets::ClearCache(); }

  // A test view at "UI/Test/<name>"; animated views play the shipped show and hide clips.
  static void PutView(const std::string& name, bool fullscreen, bool animated = false,
                      const std::string& type = "ViewsTest.RecordingView") {
    auto view = std::make_shared<engine::Template>();
    view->object = {
        {"name", name},
        {"components", engine::Json::array({{{"type", type}, {"fields", {{"isFullscreen", fullscreen}}}}})}};
    if (animated)
      view->object["components"].push_back({{"type", "Animator"}, {"fields", {{"controller", kShowHideController}}}});
    engine::Assets::Put("Resources/UI/Test/" + name + ".json", view);
  }

  static std::string Path(const std::string& name) { return "UI/Test/" + name; }

  // Pushes and returns the view once the push has finished.
  UIView* Push(const std::string& name, UILayer layer = UILayer::FOREGROUND) {
    UIView* pushed = nullptr;
    manager->PushView(Path(name), layer, [&](UIView* view) { pushed = view; });
    RunUntil([&] { return pushed != nullptr; });
    return pushed;
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(1.0 / 60);
  }

  // Runs frames until done says so, at most two seconds of game time.
  bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 120 && !done(); ++frame) world.RunFrame(1.0 / 60);
    return done();
  }

  static std::vector<std::string> TakeJournal() {
    std::vector<std::string> taken;
    taken.swap(Journal());
    return taken;
  }

  testing_support::LogCapture log;
  engine::World world;
  UIManager* manager = nullptr;
};

}  // namespace views_test
