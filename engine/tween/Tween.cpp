/*
 * Runs tweens, each a timer that feeds an eased value to a function. A Tweens factory builds a
 * tween from a setup and an apply function, and Start adds it to the current TweenSystem, whose
 * Advance moves it on. Setup reads the starting value once, when the delay has run out; apply then
 * writes a value on every step. Finished tweens are marked first and swept out of tweens_
 * afterwards.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ColorBlend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The system constructed last; a destructor clears this only if no newer system has taken over.
TweenSystem* running = nullptr;

TweenHandle Start(TweenHandle tween) {
  if (TweenSystem* system = TweenSystem::current())
    system->Add(tween);
  else
    LogSink::Write(LogSeverity::Error, "a tween was started without a running tween system; it will not move");
  return tween;
}

// A tween of a value read by get and written by set, from the value at its start to `to` (or by
// `to`, when relative).
template <class T, class Get, class Set>
TweenHandle ValueTween(Object& target, Get get, Set set, T to, float duration) {
  struct Range {
    T from{}, to{};
  };
  // Shared by both functions, so that what setup stores is what apply reads.
  auto range = std::make_shared<Range>();
  auto setup = [range, get, to](const Tween& tween) {
    range->from = get();
    // With a start of 2 and to = 3, a relative tween ends at 5, a plain one at 3. The flag is read
    // here, so SetRelative has no effect once the tween has started.
    range->to = tween.isRelative() ? range->from + to : to;
  };
  auto apply = [range, set](float eased) { set(range->from + (range->to - range->from) * eased); };
  return Start(std::make_shared<Tween>(target, duration, std::move(setup), std::move(apply)));
}

}  // namespace

Tween::Tween(Object& target, float duration, Setup setup, Apply apply)
    : target_(&target), duration_(duration), setup_(std::move(setup)), apply_(std::move(apply)) {}

TweenHandle Tween::SetEase(Ease ease) {
  ease_ = ease;
  return shared_from_this();
}

TweenHandle Tween::SetDelay(float seconds) {
  delay_ = std::max(seconds, 0.f);
  return shared_from_this();
}

TweenHandle Tween::SetRelative(bool relative) {
  relative_ = relative;
  return shared_from_this();
}

TweenHandle Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return shared_from_this();
}

TweenHandle Tween::SetLoops(int count, bool yoyo) {
  // Any negative count means endless; 0 counts as 1.
  loops_ = count < 0 ? -1 : std::max(count, 1);
  yoyo_ = yoyo;
  return shared_from_this();
}

TweenHandle Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return shared_from_this();
}

void Tween::Finish(bool callComplete) {
  // Set before the callback runs, so a callback that kills this tween finds it finished. Moving
  // the callback out lets it run only once.
  finished_ = true;
  if (!callComplete || !onComplete_) return;
  auto callback = std::move(onComplete_);
  if (auto* component = dynamic_cast<Component*>(target_.get()); component && World::Exists()) {
    World::Current().Invoke(*component, callback);
    return;
  }
  try {
    callback();
  } catch (const std::exception& error) {
    LogSink::Write(LogSeverity::Error, std::string("[Exception Catched] tween callback: ") + error.what());
  }
}

void Tween::Kill(bool complete) {
  if (finished_) return;
  if (!complete || !target_) {
    finished_ = true;
    return;
  }
  // A tween killed during its delay has not read its start yet, and apply may need it.
  if (!started_) {
    started_ = true;
    setup_(*this);
  }
  // A yoyo with an even number of loops ends where it began: 2 loops go there and back, so the
  // start value is applied. An endless one stops at the goal.
  const bool endsBackwards = yoyo_ && loops_ > 0 && loops_ % 2 == 0;
  apply_(Evaluate(ease_, endsBackwards ? 0.f : 1.f));
  Finish(true);
}

bool Tween::Advance(float dt) {
  if (finished_) return false;
  if (!target_) {
    finished_ = true;
    return false;
  }
  if (delay_ > 0) {
    delay_ -= dt;
    if (delay_ > 0) return true;
    // Time left over after the delay counts: delay 0.3 and dt 0.5 leave 0.2 for the tween.
    dt = -delay_;
    delay_ = 0;
  }
  if (!started_) {
    started_ = true;
    setup_(*this);
  }
  elapsed_ += dt;
  // One long step can cover several rounds: with duration 1, 3 loops and 2.3 elapsed, two rounds
  // end and the third stands at 0.3. Each finished round still applies its end value. A duration
  // of 0 ends after one round even when endless, as this loop would otherwise never stop.
  for (;;) {
    const float t = duration_ > 0 ? std::min(elapsed_ / duration_, 1.f) : 1.f;
    const bool backwards = yoyo_ && round_ % 2 == 1;
    apply_(Evaluate(ease_, backwards ? 1.f - t : t));
    if (t < 1.f) return true;
    ++round_;
    if ((loops_ >= 0 && round_ >= loops_) || duration_ <= 0) {
      Finish(true);
      return false;
    }
    elapsed_ -= duration_;
  }
}

TweenSystem::TweenSystem() { running = this; }

TweenSystem::~TweenSystem() {
  if (running == this) running = nullptr;
}

TweenSystem* TweenSystem::current() { return running; }

void TweenSystem::Advance(float scaledDt, float unscaledDt) {
  // Tweens started by a completion callback begin next frame.
  const auto tweens = tweens_;
  // A callback may add or kill tweens, so the loop walks a copy, which keeps the handles alive
  // while tweens_ changes.
  for (const TweenHandle& tween : tweens) tween->Advance(tween->usesUnscaledTime() ? unscaledDt : scaledDt);
  std::erase_if(tweens_, [](const TweenHandle& tween) { return !tween->isActive(); });
}

int TweenSystem::Kill(const Object& target, bool complete) {
  int killed = 0;
  // Completing a tween can run its callback, which may change tweens_, hence the copy. Tweens such
  // a callback starts are not in it and go on running.
  for (const TweenHandle& tween : std::vector<TweenHandle>(tweens_))
    if (tween->isActive() && tween->target() == &target) {
      tween->Kill(complete);
      ++killed;
    }
  std::erase_if(tweens_, [](const TweenHandle& tween) { return !tween->isActive(); });
  return killed;
}

bool TweenSystem::HasTweens(const Object& target) const {
  // Tweens killed one by one stay in tweens_ until the next sweep, so activity is checked too.
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const TweenHandle& t) { return t->isActive() && t->target() == &target; });
}

int TweenSystem::activeCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const TweenHandle& t) { return t->isActive(); }));
}

TweenHandle Tweens::Move(Transform& target, const glm::vec3& to, float duration) {
  Transform* t = &target;
  return ValueTween(
      target, [t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, to, duration);
}

TweenHandle Tweens::MoveLocal(Transform& target, const glm::vec3& to, float duration) {
  Transform* t = &target;
  return ValueTween(
      target, [t] { return t->localPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); }, to, duration);
}

namespace {
TweenHandle MoveLocalAxis(Transform& target, int axis, float to, float duration) {
  Transform* t = &target;
  return ValueTween(
      target, [t, axis] { return t->localPosition()[axis]; },
      [t, axis](float v) {
        // The position is read again on each step and one axis replaced, so tweens on X, Y and Z
        // can run at once without undoing each other.
        glm::vec3 p = t->localPosition();
        p[axis] = v;
        t->SetLocalPosition(p);
      },
      to, duration);
}
}  // namespace

TweenHandle Tweens::MoveLocalX(Transform& target, float to, float duration) {
  return MoveLocalAxis(target, 0, to, duration);
}
TweenHandle Tweens::MoveLocalY(Transform& target, float to, float duration) {
  return MoveLocalAxis(target, 1, to, duration);
}
TweenHandle Tweens::MoveLocalZ(Transform& target, float to, float duration) {
  return MoveLocalAxis(target, 2, to, duration);
}

TweenHandle Tweens::Scale(Transform& target, const glm::vec3& to, float duration) {
  Transform* t = &target;
  return ValueTween(
      target, [t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, to, duration);
}

TweenHandle Tweens::Scale(Transform& target, float to, float duration) {
  return Scale(target, glm::vec3(to), duration);
}

TweenHandle Tweens::RotateLocal(Transform& target, const glm::vec3& toDegrees, float duration) {
  Transform* t = &target;
  return ValueTween(
      target,
      [t, toDegrees] {
        // Start from the angles nearest the goal, so each angle turns the short way.
        glm::vec3 from = t->localEulerAngles();
        // The remainder lies in -180 to 180: from 350 to a goal of 10 it is -20, so from becomes
        // -10 and the turn is 20 degrees. A goal of 360 from 0 therefore does not turn at all; a
        // relative tween of 360 does.
        for (int i = 0; i < 3; ++i) from[i] = toDegrees[i] + std::remainder(from[i] - toDegrees[i], 360.f);
        return from;
      },
      [t](glm::vec3 v) { t->SetLocalEulerAngles(v); }, toDegrees, duration);
}

TweenHandle Tweens::Fade(Graphic& target, float toAlpha, float duration) {
  Graphic* g = &target;
  return ValueTween(
      target, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, toAlpha, duration);
}

TweenHandle Tweens::Fade(CanvasGroup& target, float toAlpha, float duration) {
  CanvasGroup* g = &target;
  return ValueTween(
      target, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, toAlpha, duration);
}

TweenHandle Tweens::Fade(SpriteRenderer& target, float toAlpha, float duration) {
  SpriteRenderer* s = &target;
  return ValueTween(
      target, [s] { return s->color().a; }, [s](float a) { s->SetColor(s->color().WithAlpha(a)); }, toAlpha, duration);
}

TweenHandle Tweens::ColorTo(Graphic& target, const Color& to, float duration) {
  Graphic* g = &target;
  // Colours are blended by LerpColor instead of Range arithmetic. Setup ignores the tween, so
  // SetRelative does nothing here.
  auto from = std::make_shared<Color>();
  auto setup = [g, from](const Tween&) { *from = g->color(); };
  auto apply = [g, from, to](float eased) { g->SetColor(LerpColor(*from, to, eased)); };
  return Start(std::make_shared<Tween>(target, duration, std::move(setup), std::move(apply)));
}

// The start is given, so setup has nothing to read; target serves to end the tween with its object
// and to find it in Kill.
TweenHandle Tweens::Float(Object& target, float from, float to, float duration, std::function<void(float)> set) {
  auto apply = [from, to, set = std::move(set)](float eased) { set(from + (to - from) * eased); };
  return Start(std::make_shared<Tween>(
      target, duration, [](const Tween&) {}, std::move(apply)));
}

int Tweens::Kill(const Object& target, bool complete) {
  TweenSystem* system = TweenSystem::current();
  return system ? system->Kill(target, complete) : 0;
}

bool Tweens::IsTweening(const Object& target) {
  TweenSystem* system = TweenSystem::current();
  return system && system->HasTweens(target);
}

}  // namespace engine
