#pragma once
// Moves, scales, fades and any other value changed over a duration with an easing curve, advanced
// at the start of every frame by the tween system (game time unless told to run on real time).
// Every tween belongs to a target object; it ends quietly when the target is destroyed, and
// Tweens::Kill(target) cancels all of a target's tweens at once.
//
//   Tweens::MoveLocalX(stick.transform(), 2.f, 0.2f)->SetRelative();
//   Tweens::Scale(candy.transform(), 0.f, 0.4f)->OnComplete([&] { Destroy(&candy); });
//   Tweens::Fade(logo, 0.f, 0.5f)->SetEase(Ease::InOutQuad)->SetDelay(1.f);
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

class CanvasGroup;
class Graphic;
class SpriteRenderer;
class Transform;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Setup = std::function<void(const Tween&)>;  // runs once when the tween starts (after its delay)
  using Apply = std::function<void(float eased)>;   // sets the value for eased progress

  Tween(Object& target, float duration, Setup setup, Apply apply);

  std::shared_ptr<Tween> SetEase(Ease ease);
  std::shared_ptr<Tween> SetDelay(float seconds);
  // The end value is added to the value found at the start (for tweens that support it).
  std::shared_ptr<Tween> SetRelative(bool relative = true);
  // Real time instead of game time (runs while the game is paused by a time scale of 0).
  std::shared_ptr<Tween> SetUnscaled(bool unscaled = true);
  // count -1 repeats for ever; yoyo plays every other round backwards.
  std::shared_ptr<Tween> SetLoops(int count, bool yoyo = false);
  std::shared_ptr<Tween> OnComplete(std::function<void()> callback);

  // Stops the tween; with complete it first jumps to its end value and calls its callback.
  void Kill(bool complete = false);
  bool isActive() const { return !finished_; }
  bool isRelative() const { return relative_; }
  bool usesUnscaledTime() const { return unscaled_; }
  const Object* target() const { return target_.get(); }
  float duration() const { return duration_; }

  // Advances by dt seconds; false once the tween is over.
  bool Advance(float dt);

 private:
  void Finish(bool callComplete);

  Ref<Object> target_;
  float duration_;
  Setup setup_;
  Apply apply_;
  Ease ease_ = Ease::OutQuad;
  float delay_ = 0, elapsed_ = 0;
  int loops_ = 1, round_ = 0;
  bool yoyo_ = false, relative_ = false, unscaled_ = false, started_ = false, finished_ = false;
  std::function<void()> onComplete_;
};

using TweenHandle = std::shared_ptr<Tween>;

// Runs the tweens; the graphics runtime makes one and advances it every frame.
class TweenSystem {
 public:
  TweenSystem();
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;
  static TweenSystem* current();

  void Add(TweenHandle tween) { tweens_.push_back(std::move(tween)); }
  // Game-time tweens by scaledDt, real-time ones by unscaledDt.
  void Advance(float scaledDt, float unscaledDt);
  int Kill(const Object& target, bool complete);
  void KillAll() { tweens_.clear(); }
  bool HasTweens(const Object& target) const;
  int activeCount() const;

 private:
  std::vector<TweenHandle> tweens_;
};

class Tweens {
 public:
  static TweenHandle Move(Transform& target, const glm::vec3& to, float duration);
  static TweenHandle MoveLocal(Transform& target, const glm::vec3& to, float duration);
  static TweenHandle MoveLocalX(Transform& target, float to, float duration);
  static TweenHandle MoveLocalY(Transform& target, float to, float duration);
  static TweenHandle MoveLocalZ(Transform& target, float to, float duration);
  static TweenHandle Scale(Transform& target, const glm::vec3& to, float duration);
  static TweenHandle Scale(Transform& target, float to, float duration);
  // Local Euler angles, in degrees, along the shortest way of each angle as given.
  static TweenHandle RotateLocal(Transform& target, const glm::vec3& toDegrees, float duration);
  static TweenHandle Fade(Graphic& target, float toAlpha, float duration);
  static TweenHandle Fade(CanvasGroup& target, float toAlpha, float duration);
  static TweenHandle Fade(SpriteRenderer& target, float toAlpha, float duration);
  static TweenHandle ColorTo(Graphic& target, const Color& to, float duration);
  // Any float: set(value) is called every frame with the value between from and to.
  static TweenHandle Float(Object& target, float from, float to, float duration, std::function<void(float)> set);
  // Cancels every tween of target; returns how many there were.
  static int Kill(const Object& target, bool complete = false);
  static bool IsTweening(const Object& target);
};

}  // namespace engine
