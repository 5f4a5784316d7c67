/*
 * Stands in for an ad server inside the process: requested loads wait in a queue, and a per-frame
 * step answers those that are due and checks watched ads for their impression. One shared state
 * holds the queue, the watch list, the counters and the random generator. RequestLoad and
 * WatchImpression start the step; Reset stops it and clears the rest of the state except the
 * live-ad count. Both lists hold ads weakly, so neither keeps one alive.
 */
#include "platform/nativeads/NativeAdNetwork.h"

#include <deque>
#include <random>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/SdkFrameHost.h"
#include "platform/nativeads/NativeAd.h"

namespace Platform {
namespace {

constexpr const char* STEP_NAME = "NativeAdSdk";
constexpr std::uint32_t HEADLESS_SEED = 0x4a71e5u;

struct PendingLoad {
  // An ad dropped before its answer leaves its entry queued, and PendingLoads counts it until its
  // turn comes.
  std::weak_ptr<NativeAd> ad;
  double dueTime = 0;
  // Drawn when the load is requested; empty means the load will be filled. AnswerLoad passes its
  // own error instead.
  std::optional<std::string> failure;
  std::size_t creative = 0;
};

struct NetworkState {
  bool scripted = false;
  std::size_t loadRequests = 0;
  std::size_t liveAds = 0;
  std::deque<PendingLoad> pending;
  std::vector<std::weak_ptr<NativeAd>> watched;
  std::mt19937 random;
  bool seeded = false;
};

NetworkState& SharedNetworkState() {
  static NetworkState state;
  return state;
}

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

// Settings are read when the answer is given, so the creative list may differ from the one at
// request time. The stored number is therefore reduced modulo the current size: with 3 creatives,
// number 7 picks entry 1.
void Answer(PendingLoad load, std::optional<std::string> failure) {
  const auto ad = load.ad.lock();
  if (!ad) return;
  const auto settings = AdSimulation::Current();
  const SimulatedCreative creative = settings->creatives.empty()
                                         ? AdSimulation::DefaultCreative()
                                         : settings->creatives[load.creative % settings->creatives.size()];
  ad->CompleteLoad(failure, &creative);
}

void Tick() {
  NetworkState& state = SharedNetworkState();
  const double now = Now();
  // Answers go strictly in request order: with due times 5.0 and 3.0 queued in that order, both
  // wait until 5.0. Scripted mode leaves the queue to AnswerLoad, but the impression checks below
  // still run.
  while (!state.scripted && !state.pending.empty() && state.pending.front().dueTime <= now) {
    PendingLoad load = std::move(state.pending.front());
    state.pending.pop_front();
    Answer(load, load.failure);
  }
  std::erase_if(state.watched, [](const std::weak_ptr<NativeAd>& weak) {
    const auto ad = weak.lock();
    if (!ad || ad->IsDisposed()) return true;
    ad->CheckImpression();
    return ad->impressionLogged();
  });
}

void EnsureRunning() {
  NetworkState& state = SharedNetworkState();
  if (!state.seeded) {
    const auto& commandLine = engine::Application::commandLine();
    // A seed from the command line, or a headless run, makes the delays, failures and creatives
    // repeatable; otherwise each seeding differs.
    if (commandLine.seed)
      state.random.seed(static_cast<std::uint32_t>(*commandLine.seed) ^ HEADLESS_SEED);
    else if (engine::Application::isHeadless())
      state.random.seed(HEADLESS_SEED);
    else
      state.random.seed(std::random_device{}());
    state.seeded = true;
  }
  SdkFrameHost::Run(STEP_NAME, Tick);
}

}  // namespace

void NativeAdNetwork::SetScripted(bool scripted) { SharedNetworkState().scripted = scripted; }

std::size_t NativeAdNetwork::LoadRequests() { return SharedNetworkState().loadRequests; }

std::size_t NativeAdNetwork::PendingLoads() { return SharedNetworkState().pending.size(); }

bool NativeAdNetwork::AnswerLoad(std::optional<std::string> error) {
  NetworkState& state = SharedNetworkState();
  if (state.pending.empty()) return false;
  PendingLoad load = std::move(state.pending.front());
  state.pending.pop_front();
  Answer(std::move(load), std::move(error));
  return true;
}

std::size_t NativeAdNetwork::LiveAds() { return SharedNetworkState().liveAds; }

void NativeAdNetwork::AdCreated() { ++SharedNetworkState().liveAds; }

void NativeAdNetwork::AdReleased() {
  // The count is unsigned, so going below zero would wrap to a huge number.
  if (SharedNetworkState().liveAds > 0) --SharedNetworkState().liveAds;
}

void NativeAdNetwork::RequestLoad(const std::shared_ptr<NativeAd>& ad) {
  EnsureRunning();
  NetworkState& state = SharedNetworkState();
  ++state.loadRequests;
  const auto settings = AdSimulation::Current();
  PendingLoad load;
  load.ad = ad;
  load.dueTime = Now() + std::uniform_real_distribution<double>(settings->nativeLoadDelayMin,
                                                                settings->nativeLoadDelayMax)(state.random);
  // The draw lies between 0 and 1, so a fill rate of 0.8 fails about one load in five and a rate
  // of 0 fails them all.
  if (std::uniform_real_distribution<float>(0.0f, 1.0f)(state.random) >= settings->nativeFillRate) {
    load.failure = settings->failureTexts.empty() ? std::string("No fill")
                                                  : settings->failureTexts[std::uniform_int_distribution<std::size_t>(
                                                        0, settings->failureTexts.size() - 1)(state.random)];
  }
  load.creative = std::uniform_int_distribution<std::size_t>(0, 1u << 16)(state.random);
  state.pending.push_back(std::move(load));
}

void NativeAdNetwork::WatchImpression(const std::shared_ptr<NativeAd>& ad) {
  EnsureRunning();
  // An ad is listed once, so asking again does not double its check per frame.
  for (const auto& watched : SharedNetworkState().watched)
    if (watched.lock() == ad) return;
  SharedNetworkState().watched.push_back(ad);
}

void NativeAdNetwork::Reset() {
  SdkFrameHost::Stop(STEP_NAME);
  NetworkState& state = SharedNetworkState();
  state.scripted = false;
  state.loadRequests = 0;
  state.pending.clear();
  state.watched.clear();
  // The next request seeds the generator again, so a fixed seed replays the same draws after a
  // reset.
  state.seeded = false;
  // Ads still held by someone keep counting until they are disposed of or released.
}

}  // namespace Platform
