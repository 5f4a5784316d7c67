#include "sdk/RemoteConfig.h"

#include <charconv>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/JsonRecord.h"
#include "engine/net/PercentEncode.h"
#include "engine/net/WebRequest.h"
#include "platform/DeviceFacts.h"
#include "sdk/BackendMessages.h"
#include "sdk/DeviceInfo.h"
#include "sdk/GameInfo.h"
#include "sdk/InFlightFlag.h"
#include "sdk/Logger.h"
#include "sdk/OfflineData.h"
#include "sdk/SaveString.h"
#include "sdk/Utils.h"

namespace Ostrak {
namespace {

bool Failed(const engine::WebRequest& request) {
  return request.result() == engine::WebRequestResult::ConnectionError ||
         request.result() == engine::WebRequestResult::ProtocolError;
}

// A request without a download handler reads as empty text, which the callers take as no address
// or no document.
std::string ResponseText(const engine::WebRequest& request) {
  return request.downloadHandler() ? request.downloadHandler()->text() : std::string();
}

// The whole text must be one number: "128" gives 128, while "1.2.8" stops at the first dot and
// gives 0. Empty text and values beyond 32 bits give 0 as well, with the error logged.
std::int32_t BuildNumberOf(const GameInfo& gameInfo) {
  std::int32_t number = 0;
  const std::string& text = gameInfo.buildNumber;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    Logger::Error("the build number \"" + text + "\" is not a decimal integer", RemoteConfig::TAG);
    return 0;
  }
  return number;
}

}  // namespace

// A missing callback counts as delivered. An exception from the callback is logged and turned into
// false, so it cannot break off the routine, and LoadOnlineConfig can fall back.
bool RemoteConfig::Deliver(const ConfigCallback& callback, const GameConfig& config) {
  if (!callback) return true;
  try {
    callback(config);
    return true;
  } catch (const std::exception& error) {
    Logger::Error(error.what(), TAG);
    return false;
  }
}

// When saving fails the file is removed, so that a later start does not take an outdated or
// half-written copy for this configuration.
void RemoteConfig::KeepAsCache(const GameConfig& config) {
  if (!Utils::SaveFile(config, CONFIG_FILE)) Utils::DeleteSaveFile(CONFIG_FILE);
}

engine::Routine RemoteConfig::StartLoadingConfig(std::shared_ptr<const GameInfo> gameInfo, ConfigCallback callbackRes) {
  if (isRequestingConfig) co_return;
  const InFlightFlag inFlight(isRequestingConfig);
  if (!gameInfo) {
    Logger::Error("no GameInfo to find the configuration endpoint", TAG);
    co_await LoadOfflineConfig(std::move(callbackRes), false);
    co_return;
  }
  backend = gameInfo;
  const bool forceLoadDefault = OfflineData::GetString(SaveString::BUILD_NUMBER, "") != gameInfo->buildNumber;
  DeviceInfo& device = DeviceInfo::Instance();
  const RemoteConfigRequestInfo info{::Platform::DeviceFacts::PackageIdentifier(), device.OstrakUID(),
                                     device.Platform(), BuildNumberOf(*gameInfo)};
  auto request = Utils::GetRequest(gameInfo->APIAddress(gameInfo->remoteConfigAPI), "POST", gameInfo->ostrakToken,
                                   Utils::GetBodyRawFromSerializeClass(info));
  request->SendWebRequest();
  co_await request;

  if (Failed(*request)) {
    Logger::Error("Error: " + request->error());
    co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
  } else if (request->responseCode() != 200) {
    co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
  } else {
    // An unreadable answer leaves the message empty, which names no address.
    ResponseData response;
    (void)engine::FromJsonText(ResponseText(*request), response);
    const std::string cachedFrom = OfflineData::GetString(SaveString::CONFIG_URL, "");
    const bool namesAddress = response.message.find("http") != std::string::npos;
    if (namesAddress && response.message != cachedFrom) {
      co_await LoadOnlineConfig(response.message, callbackRes, forceLoadDefault);
    } else {
      // The cache is current when the backend names the address it came from.
      isOnlineConfigLoaded = true;
      co_await LoadOfflineConfig(callbackRes, !namesAddress);
    }
  }
  co_await engine::NextFrame();
}

engine::Routine RemoteConfig::LoadOnlineConfig(std::string url, ConfigCallback callbackRes, bool forceLoadDefault) {
  auto request = engine::WebRequest::Get(url);
  request->SetTimeout(DOCUMENT_TIMEOUT);
  request->SendWebRequest();
  co_await request;

  std::string body;
  if (Failed(*request)) {
    Logger::Error("Error: " + request->error() + " - url: " + url);
    co_await RetryingWithProxyURL(url, [&body](const std::string& text) { body = text; });
  } else {
    body = ResponseText(*request);
  }
  if (body.empty()) {
    co_await LoadOfflineConfig(std::move(callbackRes), forceLoadDefault);
    co_return;
  }

  GameConfig config;
  bool delivered = false;
  if (const engine::Status read = engine::FromJsonText(body, config); !read) {
    Logger::Error("the configuration document does not read: " + read.error(), TAG);
  } else {
    if (Utils::SaveFile(config, CONFIG_FILE)) {
      OfflineData::SetString(SaveString::CONFIG_URL, url);
    } else {
      Utils::DeleteSaveFile(CONFIG_FILE);
    }
    delivered = Deliver(callbackRes, config);
  }
  isOnlineConfigLoaded = delivered;
  if (!delivered) co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
  co_await engine::NextFrame();
}

engine::Routine RemoteConfig::RetryingWithProxyURL(std::string URL,
                                                   std::function<void(const std::string&)> callbackDone) {
  if (!backend) {
    Logger::Error("no backend known to retry through", PROXY_TAG);
    if (callbackDone) callbackDone("");
    co_return;
  }
  // Escaped, the document address's own '?', '&' and '#' cannot change what the proxy is asked for.
  auto request = engine::WebRequest::Get(backend->APIAddress(PROXY_URL) + engine::PercentEncode(URL));
  request->SetTimeout(DOCUMENT_TIMEOUT);
  request->SendWebRequest();
  co_await request;
  if (Failed(*request)) {
    Logger::Error(request->error(), PROXY_TAG);
    if (callbackDone) callbackDone("");
  } else if (callbackDone) {
    callbackDone(ResponseText(*request));
  }
}

engine::Routine RemoteConfig::LoadOfflineConfig(ConfigCallback callbackRes, bool forceLoadDefault) {
  if (!forceLoadDefault && Utils::IsSaveFileExist(CONFIG_FILE)) {
    // Holds the result beyond the try block, since C++ does not allow the fallback's co_await
    // inside a catch handler.
    std::optional<GameConfig> cached;
    try {
      cached = Utils::LoadFile<GameConfig>(CONFIG_FILE);
    } catch (const std::exception& error) {
      Logger::Error(error.what(), TAG);
      Utils::DeleteSaveFile(CONFIG_FILE);
    }
    if (cached) {
      Deliver(callbackRes, *cached);
      co_return;
    }
  }
  co_await LoadStreamingAssetConfig(std::move(callbackRes));
}

engine::Routine RemoteConfig::LoadStreamingAssetConfig(ConfigCallback callbackRes) {
  const std::filesystem::path packaged = engine::Application::streamingAssetsPath() / PACKAGED_CONFIG;
  co_await Utils::GetStreamingAssetData<GameConfig>(packaged.string(), [callbackRes](const GameConfig& config) {
    Deliver(callbackRes, config);
    // Deliver swallows the callback's exceptions, so the default is cached even when the callback
    // fails.
    KeepAsCache(config);
    // The next online start downloads the configuration again.
    OfflineData::SetString(SaveString::CONFIG_URL, "");
  });
}

engine::Routine RemoteConfig::StartCheckingNewConfig(std::shared_ptr<const GameInfo> gameInfo,
                                                     ConfigCallback callbackRes) {
  if (isOnlineConfigLoaded) co_return;
  co_await StartLoadingConfig(std::move(gameInfo), std::move(callbackRes));
}

}  // namespace Ostrak
