/*
 * Fades the splash in and out with two routines that hold isInMenuTransision true while they run.
 * The show routine keeps the player that sounds the logo in sonicBrand, and the hide routine polls
 * that player before it starts fading.
 */
#include "core/SplashScreen.h"

#include "audio/SoundSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistration.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

OSTRAK_REGISTER(SplashScreen, "SplashScreen") {
  type.Base<UIView>();
  type.Field("logo", &SplashScreen::logo);
  type.Field("background", &SplashScreen::background);
  type.Field("sublogo", &SplashScreen::sublogo);
  type.Field("fadingTime", &SplashScreen::fadingTime);
}

void SplashScreen::OnLoaded() {
  UIView::OnLoaded();
  // The images start transparent so that the show routine has a fade to play; the background is
  // left as it is.
  if (logo) logo->SetAlpha(0);
  if (sublogo) sublogo->SetAlpha(0);
}

void SplashScreen::PlayShowAnimation() { StartRoutine(ShowRoutine()); }

void SplashScreen::PlayHideAnimation() { StartRoutine(HideRoutine()); }

bool SplashScreen::IsSonicBrandPlaying() const {
  if (!sonicBrand || !sonicBrand->isPlaying()) return false;
  const SoundSystem* sounds = SoundSystem::Instance();
  const auto brand = static_cast<size_t>(SoundIDs::SFX_SONIC_BRAND);
  // Without a sound system or a clip entry to compare with, a playing source counts as the sound
  // logo.
  return !sounds || brand >= sounds->clips.size() || sonicBrand->clip() == sounds->clips[brand];
}

void SplashScreen::FadeTo(engine::Image* image, float alpha) const {
  if (image) engine::Tweens::Fade(*image, alpha, fadingTime);
}

engine::Routine SplashScreen::ShowRoutine() {
  isInMenuTransision = true;
  FadeTo(logo.get(), 1);
  FadeTo(sublogo.get(), 1);
  co_await engine::WaitForSeconds(SOUND_LOGO_DELAY);
  if (SoundSystem* sounds = SoundSystem::Instance())
    sonicBrand = sounds->Play(SoundType::SFX, SoundIDs::SFX_SONIC_BRAND, false);
  // Waits out the rest of the fade: with fadingTime 1, 0.1 + 0.9 seconds, so the flag drops as the
  // fade ends.
  co_await engine::WaitForSeconds(fadingTime - SOUND_LOGO_DELAY);
  isInMenuTransision = false;
}

engine::Routine SplashScreen::HideRoutine() {
  // Set before the wait, so the transition also covers the time spent on the sound.
  isInMenuTransision = true;
  while (IsSonicBrandPlaying()) co_await engine::NextFrame();
  FadeTo(background.get(), 0);
  FadeTo(logo.get(), 0);
  FadeTo(sublogo.get(), 0);
  co_await engine::WaitForSeconds(fadingTime);
  isInMenuTransision = false;
}
