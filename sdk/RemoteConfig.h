#pragma once
// The game configuration with its fallback chain: a new document named by the backend (fetched
// directly, else through the backend's proxy) → the cached copy "save.bin" (skipped on the first
// run of a new build) → the default packaged with the game, "Config/data.bin". Every operation is
// a frame routine that the caller runs on one of its components.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/GameConfig.h"
#include "sdk/Singleton.h"

namespace Ostrak {

class GameInfo;

class RemoteConfig : public Singleton<RemoteConfig> {
 public:
  static constexpr const char* CONFIG_FILE = "save.bin";
  // Seconds a configuration document, directly or through the proxy, may take: a host that never
  // answers would otherwise hold the boot on the splash for good.
  static constexpr int DOCUMENT_TIMEOUT = 10;
  // The backend's proxy for configuration documents, below the backend address; the document's
  // address follows, percent-encoded.
  static constexpr const char* PROXY_URL = "game/proxy?link=";
  static constexpr const char* PACKAGED_CONFIG = "Config/data.bin";
  static constexpr const char* TAG = "[RemoteConfig]";
  static constexpr const char* PROXY_TAG = "[ProxyRetry-RemoteConfig]";

  using ConfigCallback = std::function<void(const GameConfig&)>;

  RemoteConfig() = default;

  // The whole chain. Ends at once, without calling back, while another run is in flight.
  engine::Routine StartLoadingConfig(std::shared_ptr<const GameInfo> gameInfo, ConfigCallback callbackRes);
  // The cache unless forceLoadDefault, else (or when the cache is unreadable) the packaged default.
  engine::Routine LoadOfflineConfig(ConfigCallback callbackRes, bool forceLoadDefault);
  engine::Routine LoadStreamingAssetConfig(ConfigCallback callbackRes);
  engine::Routine LoadOnlineConfig(std::string url, ConfigCallback callbackRes, bool forceLoadDefault);
  // Calls back with the document's text, or "" when the proxy cannot be reached.
  engine::Routine RetryingWithProxyURL(std::string URL, std::function<void(const std::string&)> callbackDone);
  // The chain again, unless an online configuration has been loaded this run.
  engine::Routine StartCheckingNewConfig(std::shared_ptr<const GameInfo> gameInfo, ConfigCallback callbackRes);

  bool IsOnlineConfigLoaded() const { return isOnlineConfigLoaded; }
  bool IsRequestingConfig() const { return isRequestingConfig; }

  void ResetForTests() { *this = RemoteConfig(); }

 private:
  static bool Deliver(const ConfigCallback& callback, const GameConfig& config);
  static void KeepAsCache(const GameConfig& config);

  bool isOnlineConfigLoaded = false;
  bool isRequestingConfig = false;
  // The backend of the last configuration request, whose proxy a failed download retries through.
  std::shared_ptr<const GameInfo> backend;
};

}  // namespace Ostrak
