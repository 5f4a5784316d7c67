/*
 * Turns pointer events from the first finger into a stroke: the press selects a walker and clears
 * its old path, drags append points, and the release ends the stroke and reports whether every
 * walker now has a path. The Pointer methods filter by finger and take out the world point, and
 * the Touch methods do the work on it. Painting and recording go through Extend, so the canvas and
 * the walker's path receive the same points.
 */
#include "gameplay/PathDrawing.h"

#include "engine/input/PointerEventData.h"
#include "gameplay/GroundCanvas.h"
#include "gameplay/PathOwner.h"

// Returns the first walker in range, not the closest: with walkers 1.2 and 0.3 away, in that
// order, the one at 1.2 is taken.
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
  selectedChar = Nearest(point, walkers);
  if (!selectedChar) return;
  // Must be asked before ResetPath below, which empties the path.
  if (selectedChar->HasPath()) canvas.Clear();
  canvas.SetPathColor(selectedChar->PathColor());
  isDrawing = isTouchInside = true;
  selectedChar->ResetPath();
  lastPosition = selectedChar->PathStart();
  // A segment of no length, so paint is requested at the walker's position before the finger
  // moves.
  canvas.Draw(lastPosition, lastPosition, maxBrushDistance);
}

void PathDrawing::TouchDrag(const glm::vec3& point, GroundCanvas& canvas, float maxBrushDistance) {
  if (selectedChar && isDrawing && isTouchInside) Extend(point, canvas, maxBrushDistance);
}

bool PathDrawing::TouchUp(const glm::vec3& point, std::span<PathOwner* const> walkers, GroundCanvas& canvas,
                          float maxBrushDistance) {
  if (!selectedChar) return false;
  if (isDrawing && isTouchInside) Extend(point, canvas, maxBrushDistance);
  isDrawing = isTouchInside = false;
  selectedChar = nullptr;
  return AllHavePaths(walkers);
}

// lastPosition is kept while the finger is outside, so the first point after its return is joined
// to the last one by a straight segment.
void PathDrawing::Extend(const glm::vec3& point, GroundCanvas& canvas, float maxBrushDistance) {
  canvas.Draw(lastPosition, point, maxBrushDistance);
  selectedChar->AddPoint(point);
  lastPosition = point;
}

bool PathDrawing::IsFirstFinger(const engine::PointerEventData& eventData) { return eventData.pointerId <= 0; }

void PathDrawing::PointerDown(engine::PointerEventData& eventData, std::span<PathOwner* const> walkers,
                              GroundCanvas& canvas, float maxBrushDistance) {
  if (!IsFirstFinger(eventData)) return;
  // The path follows the finger from its first movement, not after a drag threshold.
  eventData.useDragThreshold = false;
  TouchDown(eventData.pointerPressRaycast.worldPosition, walkers, canvas, maxBrushDistance);
}

void PathDrawing::PointerDrag(const engine::PointerEventData& eventData, GroundCanvas& canvas, float maxBrushDistance) {
  if (IsFirstFinger(eventData)) TouchDrag(eventData.pointerCurrentRaycast.worldPosition, canvas, maxBrushDistance);
}

bool PathDrawing::PointerUp(const engine::PointerEventData& eventData, std::span<PathOwner* const> walkers,
                            GroundCanvas& canvas, float maxBrushDistance) {
  return IsFirstFinger(eventData) &&
         TouchUp(eventData.pointerCurrentRaycast.worldPosition, walkers, canvas, maxBrushDistance);
}

void PathDrawing::PointerEnter(const engine::PointerEventData& eventData) {
  if (IsFirstFinger(eventData)) TouchEnter();
}

void PathDrawing::PointerExit(const engine::PointerEventData& eventData) {
  if (IsFirstFinger(eventData)) TouchExit();
}
