#pragma once
// The splash ("UI/Views/Splash"): the maker's logo fades in over a full-screen backdrop while the
// sound logo plays, and stays while the boot starts the services. On its way out it lets the sound
// logo finish before the whole picture fades away, so the brand is always heard to the end.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/UIView.h"

namespace engine {
class Image;
namespace audio {
class AudioSource;
}
}  // namespace engine

class SplashScreen : public UIView {
  OSTRAK_OBJECT(SplashScreen)

 public:
  static constexpr float SOUND_LOGO_DELAY = 0.1f;

  // Set on the template; sublogo may be absent.
  engine::Ref<engine::Image> logo;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> sublogo;
  float fadingTime = 1.0f;
  engine::Ref<engine::audio::AudioSource> sonicBrand;

  void OnLoaded() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  // The sound logo's player is still busy with the sound logo (a pooled player may have moved on).
  bool IsSonicBrandPlaying() const;

 private:
  engine::Routine ShowRoutine();
  engine::Routine HideRoutine();
  // Fades the image, when there is one, to alpha over fadingTime.
  void FadeTo(engine::Image* image, float alpha) const;
};
