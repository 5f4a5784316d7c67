/*
 * Strokes are built as lists of points in the plane of the touch surface, then either fed to the
 * game at once as pointer events or written out as a JSON touch script.
 */
#include "LegDrawStrokes.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/input/PointerEventData.h"
#include "minigames/LegDrawGame/Game.h"

namespace legdraw_testing {

std::vector<glm::vec2> WheelStroke(const glm::vec2& press, float radius) {
  std::vector<glm::vec2> stroke = StraightStroke(press, press - glm::vec2(0, radius), 9);
  constexpr int kArcSteps = 22;
  // The arc runs clockwise from below the press point, through its left, to above it: i = 11 gives
  // -180 degrees, i = 22 gives -270. It starts at 1 because the straight part already ends at the
  // bottom point, so the stroke has 9 + 22 = 31 points.
  for (int i = 1; i <= kArcSteps; ++i) {
    const float angle = glm::radians(-90.f - 180.f * static_cast<float>(i) / kArcSteps);
    stroke.push_back(press + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return stroke;
}

// samples has to be 2 or more, since the step divides by samples - 1.
std::vector<glm::vec2> StraightStroke(const glm::vec2& a, const glm::vec2& b, int samples) {
  std::vector<glm::vec2> stroke;
  for (int i = 0; i < samples; ++i) stroke.push_back(a + (b - a) * (static_cast<float>(i) / (samples - 1)));
  return stroke;
}

void DrawStroke(LegDrawGame::Game& game, const std::vector<glm::vec2>& stroke, bool lift) {
  engine::PointerEventData finger;
  finger.pointerId = 0;
  // The press point stays fixed for the whole stroke; the drags move only the current point.
  finger.pointerPressRaycast.worldPosition = glm::vec3(stroke.front(), kSurfaceZ);
  finger.pointerCurrentRaycast.worldPosition = finger.pointerPressRaycast.worldPosition;
  game.OnPointerDown(finger);
  for (size_t i = 1; i < stroke.size(); ++i) {
    finger.pointerCurrentRaycast.worldPosition = glm::vec3(stroke[i], kSurfaceZ);
    game.OnDrag(finger);
  }
  if (lift) game.OnPointerUp(finger);
}

std::string StrokeScript(int frame, const std::vector<glm::vec2>& stroke) {
  nlohmann::json points = nlohmann::json::array();
  for (const glm::vec2& point : stroke) points.push_back({point.x, point.y, kSurfaceZ});
  return nlohmann::json{{"frame", frame}, {"id", 0}, {"drag", points}, {"every", 1}}.dump();
}

}  // namespace legdraw_testing
