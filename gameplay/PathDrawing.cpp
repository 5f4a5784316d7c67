#include "gameplay/PathDrawing.h"

#include "gameplay/GroundCanvas.h"
#include "gameplay/PathOwner.h"

PathOwner* PathDrawing::Nearest(const glm::vec3& point, std::span<PathOwner* const> walkers) {
  for (PathOwner* walker : walkers)
    if (walker && glm::distance(walker->PathStart(), point) <= HIT_DISTANCE) return walker;
  return nullptr;
}

bool PathDrawing::AllHavePaths(std::span<PathOwner* const> walkers) {
  for (const PathOwner* walker : walkers)
    if (walker && !walker->HasPath()) return false;
  return true;
}

void PathDrawing::TouchDown(const glm::vec3& point, std::span<PathOwner* const> walkers, GroundCanvas& canvas,
                            float maxBrushDistance) {
  selected = Nearest(point, walkers);
  if (!selected) return;
  if (selected->HasPath()) canvas.Clear();
  canvas.SetPathColor(selected->PathColor());
  isDrawing = isTouchInside = true;
  selected->ResetPath();
  lastPosition = selected->PathStart();
  canvas.Draw(lastPosition, lastPosition, maxBrushDistance);
}

void PathDrawing::TouchDrag(const glm::vec3& point, GroundCanvas& canvas, float maxBrushDistance) {
  if (selected && isDrawing && isTouchInside) Extend(point, canvas, maxBrushDistance);
}

bool PathDrawing::TouchUp(const glm::vec3& point, std::span<PathOwner* const> walkers, GroundCanvas& canvas,
                          float maxBrushDistance) {
  if (!selected) return false;
  if (isDrawing && isTouchInside) Extend(point, canvas, maxBrushDistance);
  isDrawing = isTouchInside = false;
  selected = nullptr;
  return AllHavePaths(walkers);
}

void PathDrawing::Extend(const glm::vec3& point, GroundCanvas& canvas, float maxBrushDistance) {
  canvas.Draw(lastPosition, point, maxBrushDistance);
  selected->AddPoint(point);
  lastPosition = point;
}
