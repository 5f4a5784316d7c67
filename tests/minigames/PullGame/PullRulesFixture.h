#pragma once
// A small candy pull level built by a test inside the whole engine runtime: a side camera, the
// game with the test's settings, a backdrop for drags to run over, and the test's own objects
// (JSON nodes as a scene holds them, the shipped piece templates at hand).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "minigames/PullGame/Game.h"
#include "support/LevelHarness.h"

namespace engine {
class SceneObject;
}

namespace pull_testing {

struct PullGameSettings {
  int completeScore = 1;
  PullGame::Game::GAMETYPE gameType = PullGame::Game::GAMETYPE::NORMAL;
  int colorCombine = 1;
};

class PullRulesLevel {
 public:
  PullRulesLevel(const nlohmann::ordered_json& objects, PullGameSettings settings = {}, uint64_t seed = 1);

  // Begins the game (boxes start filling on the frames after).
  void Begin();
  void RunFrames(int count) { harness_.RunFrames(count); }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60)); }
  bool RunFramesUntil(const std::function<bool()>& done, int maxFrames) { return harness_.RunUntil(done, maxFrames); }
  void PlayScript(const nlohmann::ordered_json& script) { harness_.PlayScriptText(script.dump()); }

  PullGame::Game& game() const { return *game_; }
  // The object at that path of names from the fixture's roots; none when it is gone.
  engine::SceneObject* Find(const std::string& path) const;
  template <class T>
  T* Get(const std::string& path) const;

 private:
  testing_support::LevelHarness harness_;
  engine::Ref<PullGame::Game> game_;
  std::vector<engine::Ref<engine::SceneObject>> roots_;
};

// A candy of the shipped template, standing still at a point, coloured or grey.
nlohmann::ordered_json CandyAt(const std::string& name, float x, float y, bool isColor = false, int colorId = -1,
                               const char* material = "Resources/Pull/Materials/CandyGrey.json");
// A static floor under the fixture's objects, its top at y.
nlohmann::ordered_json FloorAt(float y);

}  // namespace pull_testing

#include "engine/core/SceneObject.h"

template <class T>
T* pull_testing::PullRulesLevel::Get(const std::string& path) const {
  engine::SceneObject* object = Find(path);
  return object ? object->GetComponent<T>() : nullptr;
}
