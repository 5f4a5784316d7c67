// The wrappers of the outside services: attribution, push messaging, ad insights and the native
// message receiver, over their stand-ins.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "events/BasicEvent.h"
#include "events/StringEvent.h"
#include "platform/AdInsightsSdk.h"
#include "platform/AttributionSdk.h"
#include "platform/PushMessagingSdk.h"
#include "sdk/AdInsightsWrapper.h"
#include "sdk/AttributionTracker.h"
#include "sdk/OstrakHelperCallback.h"
#include "sdk/PushMessagingManager.h"
#include "sdk/services/DevServer.h"
#include "sdk/services/ScriptedBackend.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

constexpr const char* ATTRIBUTION_KEY = "0STRAKDEV0ATTRIBUTION0KEY0000001";
constexpr const char* AD_INSIGHTS_KEY = "5b0e4d2c-7a1f-4c8e-9d3b-2f6a8e1c4b70";

class ServiceWrappersTest : public ServicesTest {
 protected:
  std::shared_ptr<Ostrak::GameInfo> ConfiguredGameInfo(const std::string& baseAddress) const {
    auto info = GameInfoFor(baseAddress);
    info->attributionAPIKey = ATTRIBUTION_KEY;
    info->adInsightsAppKey = AD_INSIGHTS_KEY;
    info->pushServiceCode = "FCM";
    return info;
  }

  // A listener component bound to channel, collecting what is raised.
  template <class Listener, class Channel, class Callback>
  void Listen(const std::shared_ptr<Channel>& channel, Callback callback) {
    // The object stays inactive until Event and Response are set, so the listener becomes active
    // with its channel and callback already in place.
    engine::SceneObject* object = engine::SceneObject::Create("Listener");
    object->SetActive(false);
    auto* listener = object->AddComponent<Listener>();
    listener->Event = channel;
    listener->Response.AddListener(std::move(callback));
    object->SetActive(true);
  }

  // The manager shares the fixture's messages channel, so a listener bound to that channel hears
  // what this manager raises.
  Ostrak::PushMessagingManager* NewPushManager() {
    auto* manager = engine::SceneObject::Create("PushMessagingManager")->AddComponent<Ostrak::PushMessagingManager>();
    manager->MessageNotifyEvent = messages;
    return manager;
  }

  // Filters a copy of the recorded requests, so the result is a snapshot; call it again after
  // running more frames.
  std::vector<ScriptedRequest> Registrations(const ScriptedBackend& backend) const {
    std::vector<ScriptedRequest> found;
    for (const auto& request : backend.requests())
      if (request.path == "/player/push/registration") found.push_back(request);
    return found;
  }

  std::shared_ptr<StringEvent> messages = std::make_shared<StringEvent>();
};

TEST_F(ServiceWrappersTest, AttributionReportsAppOpensWhileOnline) {
  auto* tracker = Ostrak::AttributionTracker::Instance();
  tracker->Init(*ConfiguredGameInfo("http://127.0.0.1:1/"));
  ASSERT_TRUE(tracker->getAttributionInstance());
  EXPECT_EQ(tracker->getAttributionInstance()->appOpensReported(), 1);
  Pause(true);
  Pause(false);
  EXPECT_EQ(tracker->getAttributionInstance()->appOpensReported(), 2);
  // Init reported one open and the return from the first pause a second. The same pause and return
  // while offline must leave the count at 2.
  engine::Reachability::SetForcedReachability(engine::NetworkReachability::NotReachable);
  Pause(true);
  Pause(false);
  EXPECT_EQ(tracker->getAttributionInstance()->appOpensReported(), 2);
}

TEST_F(ServiceWrappersTest, AttributionWithoutAUsableKeyStaysOff) {
  auto* tracker = Ostrak::AttributionTracker::Instance();
  auto info = GameInfoFor("http://127.0.0.1:1/");
  // An empty key is refused by the SDK, and the tracker then has no instance to report through.
  info->attributionAPIKey = "";
  tracker->Init(*info);
  EXPECT_FALSE(tracker->getAttributionInstance());
  EXPECT_TRUE(Logged("[AttributionSdk] refused API key"));
}

TEST_F(ServiceWrappersTest, ThePushTokenIsRegisteredWithTheBackend) {
  DevServer server(dataDir());
  auto* manager = NewPushManager();
  manager->SetupInfo(ConfiguredGameInfo(server.BaseAddress()), "player-1");
  manager->OnInitializePushMessenger();
  ASSERT_TRUE(RunUntil([&] { return manager->IsRegistered(); }));
  EXPECT_EQ(manager->Token(), Platform::PushMessagingSdk::IssuedToken());
  const auto rows = server.Query("SELECT token, platform, ostrak_uid, bundle_id FROM push_registrations");
  // The whole table is compared, so a second row would fail the test just as a wrong column would.
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{manager->Token(), "FCM", "player-1", "com.ostrak.puzzles"}}));
}

TEST_F(ServiceWrappersTest, RegistrationWaitsForTheSetupAndHappensOnce) {
  ScriptedBackend backend([](const ScriptedRequest&) { return ScriptedReply{200, MessageBody("registered")}; });
  auto* manager = NewPushManager();
  // The messenger starts before SetupInfo, so the token arrives while the user id is still
  // unknown. Registration needs both and has to wait.
  manager->OnInitializePushMessenger();
  ASSERT_TRUE(RunUntil([&] { return !manager->Token().empty(); }));
  RunFrames(30);
  EXPECT_TRUE(Registrations(backend).empty()) << "no user id yet";
  manager->SetupInfo(ConfiguredGameInfo(backend.BaseAddress()), "player-1");
  // The second setup and the second start below try to provoke another registration. Only the
  // first user id may reach the backend.
  manager->SetupInfo(ConfiguredGameInfo(backend.BaseAddress()), "player-2");
  manager->OnInitializePushMessenger();
  ASSERT_TRUE(RunUntil([&] { return manager->IsRegistered(); }));
  // Further frames give a late duplicate the chance to arrive before the requests are counted.
  RunFrames(30);
  const auto registrations = Registrations(backend);
  ASSERT_EQ(registrations.size(), 1u);
  // This is a plain text search in the body, so it relies on JSON written without spaces around
  // the colon.
  EXPECT_NE(registrations[0].body.find(R"("ostrakUid":"player-1")"), std::string::npos) << registrations[0].body;
}

TEST_F(ServiceWrappersTest, WithoutThePushServiceNoTokenComesAndNothingIsRegistered) {
  ScriptedBackend backend([](const ScriptedRequest&) { return ScriptedReply{200, MessageBody("registered")}; });
  // The status has to be set before the messenger is started, since the start is what meets the
  // missing dependency.
  Platform::PushMessagingSdk::SetDependencyStatus(Platform::PushDependencyStatus::UnavailableUpdateRequired);
  auto* manager = NewPushManager();
  manager->SetupInfo(ConfiguredGameInfo(backend.BaseAddress()), "player-1");
  manager->OnInitializePushMessenger();
  // The test waits for something that must not happen, so it runs a fixed number of frames where
  // RunUntil would have no condition to meet.
  RunFrames(60);
  EXPECT_TRUE(Logged("UnavailableUpdateRequired"));
  EXPECT_EQ(manager->Token(), "");
  EXPECT_TRUE(Registrations(backend).empty());
}

TEST_F(ServiceWrappersTest, PushMessagesReachTheGameThroughTheChannel) {
  std::vector<std::string> bodies;
  Listen<StringEventListener>(messages, [&](std::string body) { bodies.push_back(std::move(body)); });
  auto* manager = NewPushManager();
  manager->OnInitializePushMessenger();
  RunFrames(2);
  Platform::PushMessagingSdk::DeliverMessage({Platform::PushNotification{"Ostrak", "New levels are out!"}, {}});
  // This message carries only data and no notification. It adds nothing to bodies, which is why
  // two deliveries end in one entry.
  Platform::PushMessagingSdk::DeliverMessage({std::nullopt, {{"campaign", "7"}}});
  // DeliverMessage does not raise the channel within the call; the text reaches the listener when
  // the next frame runs.
  EXPECT_TRUE(bodies.empty()) << "delivered on a later frame";
  RunFrames(1);
  EXPECT_EQ(bodies, std::vector<std::string>{"New levels are out!"});
  EXPECT_TRUE(Logged("[OnMessageReceived]"));

  // The listener lives on its own object and stays bound, so a further entry in bodies could only
  // come through the destroyed manager.
  engine::DestroyImmediate(&manager->sceneObject());
  Platform::PushMessagingSdk::DeliverMessage({Platform::PushNotification{"Ostrak", "after"}, {}});
  RunFrames(1);
  EXPECT_EQ(bodies.size(), 1u) << "a destroyed manager is no longer told";
}

TEST_F(ServiceWrappersTest, AdInsightsStartsWithTheBuildsKeyAndTakesTheFirstRealId) {
  Ostrak::AdInsightsWrapper::Initialize(*ConfiguredGameInfo("http://127.0.0.1:1/"));
  ASSERT_TRUE(Platform::AdInsightsSdk::IsInitialized());
  const auto& options = Platform::AdInsightsSdk::Options();
  EXPECT_EQ(options.appKey, AD_INSIGHTS_KEY);
  EXPECT_EQ(options.userId, "");
  EXPECT_FALSE(options.testMode);
  EXPECT_TRUE(options.validateVersion && options.collectAdvertisingId && options.sendAttributionData &&
              options.loadConnectorsImmediately);

  // The empty id is passed over and does not use up the one chance. After that player-1 is taken,
  // while player-2 and player-3 come too late, whichever of the two methods brings them.
  Ostrak::AdInsightsWrapper::AddExtraUserID("");
  EXPECT_FALSE(Ostrak::AdInsightsWrapper::HadInitUserID());
  Ostrak::AdInsightsWrapper::AddExtraUserID("player-1");
  Ostrak::AdInsightsWrapper::ChangeUserID("player-2");
  Ostrak::AdInsightsWrapper::AddExtraUserID("player-3");
  EXPECT_EQ(Platform::AdInsightsSdk::ExtraUserIds(), std::vector<std::string>{"player-1"});
  // The accepted id is kept among the extra ids; the main user id stays empty as it was at the
  // start.
  EXPECT_EQ(Platform::AdInsightsSdk::UserId(), "");
}

TEST_F(ServiceWrappersTest, AdInsightsRefusesAKeyThatIsNoUuid) {
  auto info = ConfiguredGameInfo("http://127.0.0.1:1/");
  // The other fields stay valid, so the refusal can only be due to this key.
  info->adInsightsAppKey = "not-a-key";
  Ostrak::AdInsightsWrapper::Initialize(*info);
  EXPECT_FALSE(Platform::AdInsightsSdk::IsInitialized());
  EXPECT_TRUE(Logged("[AdInsightsSdk] refused app key"));
}

TEST_F(ServiceWrappersTest, TheNativePencilMessageRaisesItsChannel) {
  auto taps = std::make_shared<BasicEvent>();
  int raised = 0;
  Listen<BasicEventListener>(taps, [&] { ++raised; });
  engine::SceneObject* receiver = engine::SceneObject::Create("OstrakHelperCallback");
  receiver->AddComponent<Ostrak::OstrakHelperCallback>()->ApplePencilTap = taps;
  // The method is found by its name, and the true result shows that a component took the message.
  // The text argument is not passed on, as the channel's listener takes no value.
  EXPECT_TRUE(receiver->SendMessage("OnApplePencil", std::string("pressure=0.4")));
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace services_test
