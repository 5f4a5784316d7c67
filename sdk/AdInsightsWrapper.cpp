/*
 * Fills the SDK's start options from the game info and forwards a user id, both id methods sharing
 * one flag.
 */
#include "sdk/AdInsightsWrapper.h"

#include "platform/AdInsightsSdk.h"
#include "sdk/GameInfo.h"

namespace Ostrak {

void AdInsightsWrapper::Initialize(const GameInfo& gameInfo) {
  Platform::AdInsightsOptions options;
  options.appKey = gameInfo.adInsightsAppKey;
  options.userId = "";
  options.testMode = false;
  options.validateVersion = true;
  options.collectAdvertisingId = true;
  options.sendAttributionData = true;
  options.loadConnectorsImmediately = true;
  Platform::AdInsightsSdk::Initialize(options);
}

void AdInsightsWrapper::AddExtraUserID(const std::string& uid) {
  // An empty id returns before the flag is set, so a later call with a real id still gets through;
  // that id then blocks both methods.
  if (hadInitUserID || uid.empty()) return;
  Platform::AdInsightsSdk::AddExtraUserId(uid);
  hadInitUserID = true;
}

void AdInsightsWrapper::ChangeUserID(const std::string& uid) {
  if (hadInitUserID || uid.empty()) return;
  Platform::AdInsightsSdk::ChangeUserId(uid);
  hadInitUserID = true;
}

}  // namespace Ostrak
