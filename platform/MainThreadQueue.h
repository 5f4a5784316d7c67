#pragma once
// Where the stand-in SDKs hand their notifications to the game. A phone SDK calls back on a thread
// of its own and the game marshals the call onto the main thread; here every stand-in posts its
// answers to this queue, and the queue runs them at the start of the next frame, so game code sees
// them exactly where it would see a real SDK's notification.
#include <functional>
#include <memory>

namespace engine {
class EngineSystem;
class World;
}  // namespace engine

namespace Platform {

class MainThreadQueue {
 public:
  MainThreadQueue() = delete;

  // Safe from any thread.
  static void Post(std::function<void()> task);
  // Runs everything posted so far, in order; tasks posted meanwhile wait for the next call.
  static void RunPending();
  // Forgets what has not run yet (a test ending in the middle of an exchange).
  static void DropPending();
};

// Registers the system that runs the queue at the start of every frame; the result keeps it alive.
std::unique_ptr<engine::EngineSystem> StartMainThreadQueue(engine::World& world);

}  // namespace Platform
