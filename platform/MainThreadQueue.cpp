/*
 * Collects callbacks from any thread in a mutex-guarded list and runs them on the thread that
 * calls RunPending. StartMainThreadQueue registers a pump with the world, and its BeginFrame does
 * that call.
 */
#include "platform/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Platform {
namespace {

struct QueueState {
  std::mutex mutex;
  std::vector<std::function<void()>> tasks;
};

QueueState& SharedQueueState() {
  static QueueState state;
  return state;
}

class MainThreadQueuePump final : public engine::EngineSystem {
 public:
  void BeginFrame() override { MainThreadQueue::RunPending(); }
};

}  // namespace

void MainThreadQueue::Post(std::function<void()> task) {
  // An empty function would throw when called, so it is dropped here.
  if (!task) return;
  const std::lock_guard lock(SharedQueueState().mutex);
  SharedQueueState().tasks.push_back(std::move(task));
}

void MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(SharedQueueState().mutex);
    // The list is taken over under the lock but run after it is released: a task may call Post,
    // which would otherwise block on the mutex its own thread holds.
    due.swap(SharedQueueState().tasks);
  }
  for (auto& task : due) {
    // A notification handler that fails must not take the frame, or the other notifications, with it.
    try {
      task();
    } catch (const std::exception& error) {
      engine::LogSink::Write(engine::LogSeverity::Error,
                             std::string("[Exception Catched] platform notification: ") + error.what());
    }
  }
}

void MainThreadQueue::DropPending() {
  // Tasks that RunPending has already taken over are out of reach here and still run.
  const std::lock_guard lock(SharedQueueState().mutex);
  SharedQueueState().tasks.clear();
}

std::unique_ptr<engine::EngineSystem> StartMainThreadQueue(engine::World& world) {
  auto pump = std::make_unique<MainThreadQueuePump>();
  // The world receives just a raw pointer; ownership goes to the caller.
  world.AddSystem(pump.get());
  return pump;
}

}  // namespace Platform
