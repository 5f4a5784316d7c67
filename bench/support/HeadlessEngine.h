#pragma once
// The whole engine runtime headless, as the game runs it (null renderer and audio, physics, input),
// on a data folder of its own, for benchmarks that time frames.
#include <memory>
#include <string>

#include "engine/app/EngineRuntime.h"
#include "engine/core/World.h"

namespace bench_support {

class HeadlessEngine {
 public:
  // name picks the data folder; error() says what failed.
  explicit HeadlessEngine(const std::string& name);
  ~HeadlessEngine();
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;

  const std::string& error() const { return error_; }
  engine::World& world() { return world_; }
  engine::EngineRuntime* runtime() { return runtime_.get(); }
  // One headless frame of 1/60 s.
  void Frame();

 private:
  std::string error_;
  engine::World world_;
  std::unique_ptr<engine::EngineRuntime> runtime_;
};

}  // namespace bench_support
