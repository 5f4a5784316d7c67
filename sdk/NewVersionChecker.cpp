#include "sdk/NewVersionChecker.h"

#include <charconv>
#include <optional>

#include "engine/core/JsonRecord.h"
#include "engine/core/TypeRegistration.h"
#include "engine/net/WebRequest.h"
#include "platform/DeviceFacts.h"
#include "sdk/BackendMessages.h"
#include "sdk/GameInfo.h"
#include "sdk/Logger.h"
#include "sdk/Utils.h"

namespace Ostrak {
namespace {

// Takes the whole text or nothing: "120" gives 120, while "", "12a", " 12", "+12" and numbers too
// large for long long give none.
std::optional<long long> DecimalInteger(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

OSTRAK_REGISTER(NewVersionChecker, "Ostrak.NewVersionChecker") { type.Base<SingletonComponent<NewVersionChecker>>(); }

void NewVersionChecker::StartCheckingNewVersion(std::shared_ptr<const GameInfo> gameInfo) {
  // The routine uses gameInfo without a check, so null is turned away here.
  if (IsChecking() || isNewVersionChecked || !gameInfo) return;
  checkingRoutine = StartRoutine(CheckNewVersion(std::move(gameInfo)));
}

bool NewVersionChecker::IsChecking() const { return checkingRoutine && !checkingRoutine->finished(); }

// Takes its own shared_ptr because gameInfo is needed again after the wait, when the caller may
// have released its copy.
engine::Routine NewVersionChecker::CheckNewVersion(std::shared_ptr<const GameInfo> gameInfo) {
  const VersionData version{::Platform::DeviceFacts::PackageIdentifier(), VERSION_PLATFORM};
  auto request = Utils::GetRequest(gameInfo->APIAddress(UPDATER_API), "POST", gameInfo->ostrakToken,
                                   Utils::GetBodyRawFromSerializeClass(version));
  request->SendWebRequest();
  co_await request;
  const auto result = request->result();
  if (result == engine::WebRequestResult::ConnectionError || result == engine::WebRequestResult::ProtocolError) {
    Logger::Error("Error: " + request->error());
  } else if (request->responseCode() == 200) {
    TakeStoreBuild(request->downloadHandler() ? request->downloadHandler()->text() : std::string(), *gameInfo);
  }
}

void NewVersionChecker::TakeStoreBuild(const std::string& body, const GameInfo& gameInfo) {
  ResponseData response;
  if (const engine::Status read = engine::FromJsonText(body, response); !read) {
    Logger::Error(read.error(), TAG);
    return;
  }
  Logger::Info("Response data: " + body + " vs data: " + response.message, TAG);
  const auto storeBuild = DecimalInteger(response.message);
  const auto thisBuild = DecimalInteger(gameInfo.buildNumber);
  // Without both numbers nothing is known, and a later start asks again.
  if (response.message.empty() || !storeBuild || !thisBuild) return;
  isNewVersionChecked = true;
  hasNewBuildVersion = *storeBuild > *thisBuild;
}

}  // namespace Ostrak
