#pragma once
// Frame routines: C++20 coroutines that a component owns and the engine advances once per frame.
//
//   Routine Blink() {
//     co_await WaitForSeconds(0.5f);        // scaled game time
//     co_await WaitUntil([&] { return ready; });
//     co_await OtherRoutine();              // runs the nested routine to its end
//     co_await loadOperation;               // any shared_ptr to something with isDone()
//     co_await NextFrame();
//   }
//
// A wait issued in one frame is first checked in the next (end-of-frame waits excepted), nested
// routines start at once, and a routine that throws is stopped and its error logged.
//
// GCC 12 destroys some temporaries of a co_await operand twice: do not write a lambda that owns
// something (a shared_ptr, a Ref) inside the co_await expression. Name it first, or capture by
// reference:   auto done = [request] { return request->isDone(); };  co_await WaitUntil(done);
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

enum class RoutinePhase { Frame, EndOfFrame };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Wait {
    std::function<bool()> until;  // empty: resume on the next check
    RoutinePhase phase = RoutinePhase::Frame;
    bool sameFrame = false;  // may resume in the frame it was issued in
  };

  struct promise_type {
    Wait wait;
    uint64_t suspendedFrame = 0;
    Handle child;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) noexcept {
        auto parent = self.promise().parent;
        return parent ? parent : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    ~promise_type();

    // Waits of every kind funnel through here.
    struct WaitAwaiter {
      Wait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle self);
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }

    struct ChildAwaiter {
      Handle child;
      bool await_ready() const noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(Handle self);
      void await_resume();
    };
    ChildAwaiter await_transform(Routine&& routine) { return {routine.Release()}; }

    template <class T>
    requires requires(const T& t) {
      { t.isDone() } -> std::convertible_to<bool>;
    }
    WaitAwaiter await_transform(std::shared_ptr<T> operation) {
      return {Wait{[operation] { return operation->isDone(); }}};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.Release()) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

Routine::Wait NextFrame();
Routine::Wait WaitForSeconds(float seconds);
Routine::Wait WaitForSecondsRealtime(float seconds);
Routine::Wait WaitUntil(std::function<bool()> predicate);
Routine::Wait WaitWhile(std::function<bool()> predicate);
Routine::Wait WaitForEndOfFrame();

// One routine being run by its owner; the handle a caller keeps to stop it.
class RunningRoutine {
 public:
  explicit RunningRoutine(Routine::Handle root) : root_(root) {}
  RunningRoutine(const RunningRoutine&) = delete;
  RunningRoutine& operator=(const RunningRoutine&) = delete;
  ~RunningRoutine();

  bool finished() const { return !root_ || stopped_; }
  void Stop();
  // Runs the routine to its first wait. Returns false when it has already ended.
  bool Begin(const class Object* owner);
  // Resumes the innermost routine if its wait is over. Returns false once the routine has ended
  // (finished, stopped or failed); errors are logged with the given owner as context.
  bool Advance(RoutinePhase phase, const class Object* owner);

 private:
  bool Resume(Routine::Handle frame, const class Object* owner);
  void DestroyFrames();

  Routine::Handle root_;
  bool stopped_ = false;
  bool running_ = false;
};

using RoutineHandle = std::shared_ptr<RunningRoutine>;

}  // namespace engine
