#pragma once
// The request for a store rating ("UI/Views/RateView", overlay layer, not fullscreen), offered
// once per installation when the player has come far enough.
#include "ui/UIView.h"

class RateView : public UIView {
  OSTRAK_OBJECT(RateView)

 public:
  void OnLoaded() override;
  // Opens this game's store page; the view stays until its close button pops it.
  void OnRatingButtonPressed();
};
