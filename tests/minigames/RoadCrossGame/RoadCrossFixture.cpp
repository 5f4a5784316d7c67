/*
 * Loads a road-crossing level and lets tests steer it with finger strokes. A test normally calls
 * BeginAndPrepare to reach PLAYING, then Play to queue strokes as a touch script, then
 * RunUntilSettled to let the man finish walking. The accessors read the loaded game or search the
 * current world at each call.
 */
#include "RoadCrossFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "minigames/RoadCrossGame/Girl.h"
#include "minigames/RoadCrossGame/Guy.h"
#include "minigames/RoadCrossGame/TrafficHandler.h"
#include "minigames/RoadCrossGame/Vehicle.h"

namespace roadcross_testing {

RoadCrossFixture::RoadCrossFixture(const std::string& level) {
  game_ = dynamic_cast<RoadCrossGame::Game*>(harness.Load(level));
  // Catches both a failed load and a level of another game. Throwing here lets the accessors
  // dereference game_ unchecked.
  if (!game_) throw std::runtime_error(level + " holds no road-crossing game");
}

RoadCrossGame::Guy& RoadCrossFixture::guy() const { return *game_->guy; }
RoadCrossGame::Girl& RoadCrossFixture::girl() const { return *game_->girl; }

std::vector<RoadCrossGame::TrafficHandler*> RoadCrossFixture::lanes() const {
  return engine::World::Current().FindObjectsOfType<RoadCrossGame::TrafficHandler>();
}

std::vector<RoadCrossGame::Vehicle*> RoadCrossFixture::activeVehicles() const {
  return engine::World::Current().FindObjectsOfType<RoadCrossGame::Vehicle>();
}

void RoadCrossFixture::StopTraffic() {
  // Only the lanes' counts are set to zero; vehicles already out are not removed here.
  for (RoadCrossGame::TrafficHandler* lane : lanes()) lane->numberOfVehicles = 0;
}

void RoadCrossFixture::BeginAndPrepare() {
  harness.Begin();
  ASSERT_TRUE(harness.RunUntil([this] { return game_->state == RoadCrossGame::Game::STATE::PLAYING; }, 120));
}

void RoadCrossFixture::Play(const std::vector<Stroke>& strokes) {
  nlohmann::json events = nlohmann::json::array();
  int frame = 1;
  for (const Stroke& stroke : strokes) {
    events.push_back({{"frame", frame}, {"id", 0}, {"phase", "began"}, {"x", stroke.from.x}, {"y", stroke.from.y}});
    const glm::vec2 middle = (stroke.from + stroke.to) * 0.5f;
    events.push_back({{"frame", frame + 1}, {"id", 0}, {"phase", "moved"}, {"x", middle.x}, {"y", middle.y}});
    events.push_back({{"frame", frame + 2}, {"id", 0}, {"phase", "ended"}, {"x", stroke.to.x}, {"y", stroke.to.y}});
    // A stroke fills three frames and the fourth is left free, so strokes begin at frames 1, 5, 9
    // and finger 0 is lifted before it goes down again.
    frame += 4;
  }
  // The counter gives each script its own name, so a second Play does not overwrite the first
  // one's file.
  const auto file = scripts_.Write("strokes" + std::to_string(scriptCount_++) + ".json", events.dump());
  harness.PlayScript(file);
}

bool RoadCrossFixture::RunUntilSettled(int maxFrames) {
  RoadCrossGame::Guy& man = guy();
  // A few frames first, so that strokes still being played have reached him.
  harness.RunFrames(16);
  // A man who has not yet been sent anywhere could meet this condition too, hence the frames run
  // first. Sixteen cover four strokes, the last of which ends at frame 15. The position must equal
  // the destination exactly.
  return harness.RunUntil(
      [&man] { return man.destinationList.empty() && man.transform().position() == man.nextDestination; }, maxFrames);
}

glm::vec3 RoadCrossFixture::guyPosition() const { return game_->guy->transform().position(); }

}  // namespace roadcross_testing
