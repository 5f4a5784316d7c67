#pragma once
// A piece of work that finishes over several frames (scene load and unload, asset release).
// Frame routines wait on it with co_await.
#include <functional>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  // 0..1; a scene load held back from activation stops at 0.9.
  float progress() const { return progress_; }
  // Scene loads: while false the loaded scene waits at 0.9 and is not activated.
  bool allowSceneActivation = true;
  // Called once, when the operation completes.
  std::function<void(AsyncOperation&)> completed;

  void SetProgress(float progress) { progress_ = progress; }
  void Complete() {
    progress_ = 1;
    done_ = true;
    if (completed) completed(*this);
  }

 private:
  bool done_ = false;
  float progress_ = 0;
};

}  // namespace engine
