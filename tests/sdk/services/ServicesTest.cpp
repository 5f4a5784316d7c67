/*
 * Runs one game per test inside a headless world. StartRun points the application and the
 * preference store at the test's data folder, resets the process-wide services and only then
 * builds the world, its systems and the routine host; EndRun takes these down again. Restart does
 * both without touching the data folder or the recorded log, so files written before it are found
 * by the next run. The remaining helpers step the world frame by frame or search the log lines
 * gathered by the listener.
 */
#include "sdk/services/ServicesTest.h"

#include <openssl/evp.h>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/CoreSystems.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistration.h"
#include "engine/net/Reachability.h"
#include "platform/MainThreadQueue.h"
#include "sdk/PreferenceStore.h"
#include "support/NetworkFrames.h"
#include "support/ServiceReset.h"
#include "support/Succeeded.h"

OSTRAK_REGISTER(services_test::RoutineHost, "ServicesTest.RoutineHost") { type.Base<engine::Component>(); }

namespace services_test {

std::string Base64(const std::string& text) {
  // Base64 turns each started group of 3 bytes into 4 characters, and EVP_EncodeBlock adds a
  // terminating NUL that its returned length leaves out. For 5 bytes the buffer is 4 * (7 / 3) + 1
  // = 9, cut to 8 afterwards.
  std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  encoded.resize(static_cast<size_t>(length));
  return encoded;
}

void ServicesTest::SetUp() {
  // Set before StartRun so that lines logged while the services start are recorded too. It
  // captures this, so TearDown has to remove it before the fixture goes.
  engine::LogSink::SetListener([this](const engine::LogEntry& entry) { log_.push_back(entry); });
  StartRun();
}

void ServicesTest::TearDown() {
  EndRun();
  // The forced network state is process-wide and would otherwise carry over into the next test.
  engine::Reachability::SetForcedOffline(false);
  engine::Reachability::SetForcedReachability(std::nullopt);
  engine::LogSink::SetListener({});
}

void ServicesTest::Restart() {
  EndRun();
  StartRun();
}

void ServicesTest::StartRun() {
  engine::CommandLine commandLine;
  commandLine.headless = true;
  commandLine.dataDir = dataDir().string();
  commandLine.assetsDir = OSTRAK_ASSETS_DIR;
  ASSERT_TRUE(testing_support::Succeeded(engine::Application::Configure(commandLine, OSTRAK_ASSETS_DIR)));
  Ostrak::PreferenceStore::UseFolder(dataDir());

  testing_support::ResetServicesAndStandIns();

  world_ = std::make_unique<engine::World>();
  coreSystems_ = engine::StartCoreSystems(*world_);
  platformQueue_ = Platform::StartMainThreadQueue(*world_);
  // Test machines may have no network interface at all; the backend is on loopback either way.
  engine::Reachability::SetForcedReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  world_->CreateScene("Boot");
  host_ = engine::SceneObject::Create("Host")->AddComponent<RoutineHost>();
}

void ServicesTest::EndRun() {
  // The world owns the host, so the raw pointer is cleared before the world is destroyed.
  host_ = nullptr;
  world_.reset();
  coreSystems_.reset();
  platformQueue_.reset();
  // Calls still queued when the run ends must not run in the next one.
  Platform::MainThreadQueue::DropPending();
}

void ServicesTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world_->RunFrame(1.0 / 60);
}

bool ServicesTest::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  return testing_support::RunFramesUntil(*world_, done, limit);
}

engine::RoutineHandle ServicesTest::StartRoutine(engine::Routine routine) {
  return host_->StartRoutine(std::move(routine));
}

bool ServicesTest::RunRoutine(engine::Routine routine, std::chrono::milliseconds limit) {
  const engine::RoutineHandle handle = StartRoutine(std::move(routine));
  // An empty handle counts as an ended routine.
  return RunUntil([&] { return !handle || handle->finished(); }, limit);
}

std::shared_ptr<Ostrak::GameInfo> ServicesTest::GameInfoFor(const std::string& baseAddress) const {
  auto loaded = Ostrak::GameInfo::LoadForRun();
  // Failures are thrown because gtest's ASSERT macros only work in functions that return void.
  if (!loaded) throw std::runtime_error(loaded.error());
  auto info = std::move(loaded).value();
  if (const engine::Status applied = info->ApplyOverrides(R"({"apiURL": ")" + Base64(baseAddress) + R"("})"); !applied)
    throw std::runtime_error(applied.error());
  return info;
}

std::vector<std::string> ServicesTest::LogLines() const {
  std::vector<std::string> lines;
  for (const auto& entry : log_) lines.push_back(entry.text);
  return lines;
}

bool ServicesTest::Logged(const std::string& fragment) const {
  for (const auto& entry : log_)
    if (entry.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace services_test
