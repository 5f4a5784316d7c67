/*
 * Runs nested coroutines as one chain in which only the innermost frame waits. Awaiting a wait
 * stores it in the promise and suspends; awaiting another routine links child and parent and
 * switches to the child. RunningRoutine owns the root: Begin runs it to its first wait, then
 * Advance checks the innermost wait and resumes that frame once it is over. A finished child hands
 * control straight back to its parent, so one resume may pass through several frames.
 */
#include "engine/core/Routine.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Routine::promise_type::~promise_type() {
  // Destroying a frame also destroys its promise, so destroying the root takes the whole chain of
  // suspended children with it.
  if (child) child.destroy();
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle self) {
  self.promise().wait = std::move(wait);
  self.promise().suspendedFrame = Time::frameCount();
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(Handle self) {
  self.promise().child = child;
  child.promise().parent = self;
  return child;  // the nested routine runs to its first wait at once
}

void Routine::promise_type::ChildAwaiter::await_resume() {
  if (!child) return;
  // Copied out first because the promise dies with the child's frame; the rethrow below happens
  // inside the parent, which may catch it or let it travel further up.
  std::exception_ptr error = child.promise().error;
  // The parent's promise still points at the finished child; detach before destroying it.
  auto parent = std::coroutine_handle<promise_type>::from_address(child.promise().parent.address());
  if (parent) parent.promise().child = {};
  child.destroy();
  if (error) std::rethrow_exception(error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.Release();
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::Wait NextFrame() { return {}; }

// Frame times add up with rounding; without the tolerance 0.1 s at 60 fps would end a frame late.
constexpr double kTimeTolerance = 1e-6;

Routine::Wait WaitForSeconds(float seconds) {
  const double end = Time::timeAsDouble() + seconds - kTimeTolerance;
  return {[end] { return Time::timeAsDouble() >= end; }};
}

Routine::Wait WaitForSecondsRealtime(float seconds) {
  const double end = Time::realtimeSinceStartupAsDouble() + seconds - kTimeTolerance;
  return {[end] { return Time::realtimeSinceStartupAsDouble() >= end; }};
}

Routine::Wait WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

Routine::Wait WaitWhile(std::function<bool()> predicate) {
  return {[predicate = std::move(predicate)] { return !predicate(); }};
}

// sameFrame lets a wait issued during the Frame phase end in the EndOfFrame phase of that same
// frame.
Routine::Wait WaitForEndOfFrame() { return {{}, RoutinePhase::EndOfFrame, true}; }

RunningRoutine::~RunningRoutine() { DestroyFrames(); }

void RunningRoutine::DestroyFrames() {
  if (root_) root_.destroy();
  root_ = {};
}

void RunningRoutine::Stop() {
  stopped_ = true;
  // A routine that stops itself (or whose owner goes away while it runs) is torn down once it
  // has suspended; destroying a running coroutine frame is not allowed.
  if (!running_) DestroyFrames();
}

bool RunningRoutine::Begin(const Object* owner) { return Resume(root_, owner); }

bool RunningRoutine::Advance(RoutinePhase phase, const Object* owner) {
  if (finished()) return false;
  Routine::Handle innermost = root_;
  while (innermost.promise().child) innermost = innermost.promise().child;
  auto& promise = innermost.promise();
  if (promise.wait.phase != phase) return true;
  if (!promise.wait.sameFrame && promise.suspendedFrame >= Time::frameCount()) return true;
  if (promise.wait.until) {
    bool ready = false;
    try {
      ready = promise.wait.until();
    } catch (const std::exception& error) {
      LogSink::Write(LogSeverity::Error, std::string("[Exception Catched] routine wait: ") + error.what(), owner);
      // running_ is false during this check, so Stop destroys the frames right away and the
      // routine's body never sees the exception.
      Stop();
      return false;
    }
    if (!ready) return true;
  }
  // Cleared before resuming, since the resumed body may store its next wait in this promise, or
  // end and have its frame destroyed.
  promise.wait = {};
  return Resume(innermost, owner);
}

bool RunningRoutine::Resume(Routine::Handle frame, const Object* owner) {
  running_ = true;
  frame.resume();
  running_ = false;
  if (stopped_) {
    DestroyFrames();
    return false;
  }
  // The resumed frame may be a child that has ended and let its parents run on, so the end is
  // judged by the root.
  if (!root_.done()) return true;
  if (auto error = root_.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      LogSink::Write(LogSeverity::Error, std::string("[Exception Catched] routine: ") + e.what(), owner);
    } catch (...) {
      LogSink::Write(LogSeverity::Error, "[Exception Catched] routine: unknown error", owner);
    }
  }
  DestroyFrames();
  return false;
}

}  // namespace engine
