#pragma once
// The touch surface's pointer events of a path-drawing game, handed to its drawing phase (see
// PathDrawing.h). The game derives from PathDrawingTouch<itself> and supplies
//   GroundCanvas* StrokeCanvas();              the canvas strokes paint, none while not drawing
//   float StrokeSpacing() const;               the canvas's stamp spacing
//   std::vector<PathOwner*> Walkers() const;   whom paths can be drawn for, in order
//   void OnEveryPathDrawn();                   the last missing path has just been drawn
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "gameplay/PathDrawing.h"

class GroundCanvas;
class PathOwner;

template <class Game>
class PathDrawingTouch : public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
 public:
  PathDrawing drawing;

  void OnPointerDown(engine::PointerEventData& eventData) override {
    if (GroundCanvas* canvas = self().StrokeCanvas())
      drawing.PointerDown(eventData, self().Walkers(), *canvas, self().StrokeSpacing());
  }
  void OnDrag(engine::PointerEventData& eventData) override {
    if (GroundCanvas* canvas = self().StrokeCanvas()) drawing.PointerDrag(eventData, *canvas, self().StrokeSpacing());
  }
  void OnPointerUp(engine::PointerEventData& eventData) override {
    GroundCanvas* canvas = self().StrokeCanvas();
    if (canvas && drawing.PointerUp(eventData, self().Walkers(), *canvas, self().StrokeSpacing()))
      self().OnEveryPathDrawn();
  }
  // The finger leaving and coming back counts in every state.
  void OnPointerEnter(engine::PointerEventData& eventData) override { drawing.PointerEnter(eventData); }
  void OnPointerExit(engine::PointerEventData& eventData) override { drawing.PointerExit(eventData); }

 private:
  Game& self() { return static_cast<Game&>(*this); }
};
