#include "support/ServiceReset.h"

#include "platform/AdInsightsSdk.h"
#include "platform/AdvertisingIdService.h"
#include "platform/AttributionSdk.h"
#include "platform/MainThreadQueue.h"
#include "platform/PushMessagingSdk.h"
#include "platform/SocialSdk.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/nativeads/NativeAdNetwork.h"
#include "sdk/AdInsightsWrapper.h"
#include "sdk/DeviceInfo.h"
#include "sdk/OstrakSDK.h"
#include "sdk/RemoteConfig.h"

namespace testing_support {

void ResetServicesAndStandIns() {
  Ostrak::DeviceInfo::Instance().ResetForTests();
  Ostrak::RemoteConfig::Instance().ResetForTests();
  Ostrak::AdInsightsWrapper::ResetForTests();
  Ostrak::OstrakSDK::ResetForTests();
  // Work still queued by an earlier case is dropped, or it could run in the next one.
  Platform::MainThreadQueue::DropPending();
  Platform::AdvertisingIdService::Reset();
  Platform::SocialSdk::Reset();
  Platform::AttributionSdk::Reset();
  Platform::PushMessagingSdk::Reset();
  Platform::AdInsightsSdk::Reset();
  Platform::AdMediationSdk::Reset();
  Platform::NativeAdNetwork::Reset();
}

}  // namespace testing_support
