// The device description and the player's identity, against the development backend.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/net/Reachability.h"
#include "platform/AdvertisingIdService.h"
#include "platform/DeviceFacts.h"
#include "sdk/DeviceInfo.h"
#include "sdk/IdentityAnswer.h"
#include "sdk/Logger.h"
#include "sdk/OfflineData.h"
#include "sdk/SaveString.h"
#include "sdk/services/DevServer.h"
#include "sdk/services/ScriptedBackend.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Ostrak::DeviceInfo;
using Ostrak::IdentityAnswer;

// The table fixes a rule about text, not about JSON structure: the id is what stands between the
// first colon and the next, without quotes and outer space. That is why a second member's name
// ends up in the id, as in "p-123,since". The name is matched in either case and has to come
// first; with another member before it the answer has the wrong shape. Without any colon after the
// name the answer is unreadable.
TEST(IdentityAnswerTest, TheIdIsTheTextAfterTheFirstMemberNamedOstrakuid) {
  struct Case {
    const char* body;
    IdentityAnswer::Kind kind;
    const char* id;
  };
  const Case cases[] = {
      {R"({"ostrakuid":"p-123"})", IdentityAnswer::Kind::Id, "p-123"},
      {R"({"OstrakUID":"p-123"})", IdentityAnswer::Kind::Id, "p-123"},
      {R"({"ostrakuid":"p-123","since":"2024"})", IdentityAnswer::Kind::Id, "p-123,since"},
      {R"({"ostrakuid": "abc"})", IdentityAnswer::Kind::Id, "abc"},
      {R"({ "ostrakuid" : "abc" })", IdentityAnswer::Kind::Id, "abc"},
      {"{\n\t\"ostrakuid\": \"abc\"\r\n}", IdentityAnswer::Kind::Id, "abc"},
      {R"({"ostrakuid": "p-123", "since": "2024"})", IdentityAnswer::Kind::Id, "p-123, since"},
      // No id to store: a blank one would be sent with every later request.
      {R"({"ostrakuid":""})", IdentityAnswer::Kind::WrongShape, ""},
      {R"({"ostrakuid": )", IdentityAnswer::Kind::WrongShape, ""},
      {R"({"player":"p-123"})", IdentityAnswer::Kind::WrongShape, ""},
      {R"({"since":"2024","ostrakuid":"p-123"})", IdentityAnswer::Kind::WrongShape, ""},
      {"", IdentityAnswer::Kind::WrongShape, ""},
      {R"({"ostrakuid"})", IdentityAnswer::Kind::Unreadable, ""},
  };
  for (const Case& c : cases) {
    const IdentityAnswer answer = IdentityAnswer::Parse(c.body);
    EXPECT_EQ(answer.kind, c.kind) << c.body;
    // The id is compared for refused answers too, where it must stay empty.
    EXPECT_EQ(answer.id, c.id) << c.body;
  }
}

class DeviceInfoTest : public ServicesTest {
 protected:
  // Looked up at each use, so no test keeps a reference across Restart().
  DeviceInfo& device() { return DeviceInfo::Instance(); }

  // Init and the advertising-id answer that follows it.
  void InitDevice() {
    bool ready = false;
    device().Init([&] { ready = true; });
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return ready; }));
  }

  std::string RequestId(const std::shared_ptr<Ostrak::GameInfo>& gameInfo) {
    std::optional<std::string> id;
    EXPECT_TRUE(RunRoutine(device().RequestingOstrakUID(gameInfo, [&](const std::string& uid) { id = uid; })));
    EXPECT_TRUE(id) << "no callback";
    return id.value_or("<none>");
  }
};

// Locale variables for one test.
class LocaleOverride {
 public:
  // LC_ALL overrides the other locale variables, so setting it alone decides the locale. The old
  // value is copied first, because setenv may invalidate the pointer from getenv.
  explicit LocaleOverride(const char* locale) {
    if (const char* old = std::getenv("LC_ALL")) saved_ = old;
    setenv("LC_ALL", locale, 1);
  }
  // A variable that was not set before is removed again and not left empty, so later tests find
  // the environment as it was.
  ~LocaleOverride() {
    if (saved_)
      setenv("LC_ALL", saved_->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }

 private:
  // Empty when LC_ALL was not set.
  std::optional<std::string> saved_;
};

TEST_F(DeviceInfoTest, InitDescribesTheDeviceOnceTheAdvertisingIdArrives) {
  // Has to be in place before Init, which reads the country: "pt_BR.UTF-8" gives "BR".
  const LocaleOverride locale("pt_BR.UTF-8");
  bool ready = false;
  device().Init([&] { ready = true; });
  // The checks up to the wait run before the callback: platform, country, model, system and device
  // id are ready when Init returns, and only the advertising id is still to come.
  EXPECT_FALSE(ready) << "the advertising id comes asynchronously";
  EXPECT_EQ(device().Platform(), "Android");
  EXPECT_EQ(device().Country(), "BR");
  EXPECT_EQ(device().DeviceModel(), Platform::DeviceFacts::DeviceModel());
  EXPECT_EQ(device().OsVersion(), Platform::DeviceFacts::OperatingSystem());
  EXPECT_EQ(device().DeveloperDeviceID().size(), 32u);
  EXPECT_EQ(device().OstrakUID(), "");
  ASSERT_TRUE(RunUntil([&] { return ready; }));
  EXPECT_EQ(device().AdvertisingID().size(), 36u);
  EXPECT_EQ(device().LimitedAdTrackingInteger(), 0);
  EXPECT_TRUE(Logged("[DeviceInfo]Getting Country: BR"));
}

TEST_F(DeviceInfoTest, ASecondInitNeitherRereadsNorCallsBack) {
  InitDevice();
  const std::string deviceId = device().DeveloperDeviceID();
  // With the stored device id gone, a second Init that read it again would come up with a
  // different one.
  std::filesystem::remove_all(dataDir() / "device");
  int calls = 0;
  device().Init([&] { ++calls; });
  // A few frames give a callback that was merely queued the chance to arrive and be counted.
  RunFrames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(device().DeveloperDeviceID(), deviceId);
}

// No frame runs between Init and the check, so the callback must come from within Init. The id
// then reads "UNKNOWN" and the tracking flag is 1, as for a user who limits tracking.
TEST_F(DeviceInfoTest, ARefusedAdvertisingIdCountsAsLimitedAndCallsBackAtOnce) {
  Platform::AdvertisingIdService::SetServiceAvailable(false);
  bool ready = false;
  device().Init([&] { ready = true; });
  EXPECT_TRUE(ready);
  EXPECT_EQ(device().AdvertisingID(), "UNKNOWN");
  EXPECT_EQ(device().LimitedAdTrackingInteger(), 1);
}

// The error text accompanies an answer that still carries an id. It is logged, and the id is used
// all the same.
TEST_F(DeviceInfoTest, AnAdvertisingIdErrorIsLoggedAndTheIdStillTaken) {
  Platform::AdvertisingIdService::SetAnswerError("play services outdated");
  InitDevice();
  EXPECT_TRUE(Logged("[DeviceInfo]advertisingID error: play services outdated"));
  EXPECT_EQ(device().AdvertisingID().size(), 36u);
}

// An empty country is not kept as a final answer. Init logs that the locale has none, Country()
// tries again and logs under its own prefix, and once the locale is "fr_CA" the same call returns
// "CA" without another Init.
TEST_F(DeviceInfoTest, ACountryTheLocaleLacksIsEmptyAndAskedForAgain) {
  {
    const LocaleOverride locale("C.UTF-8");
    InitDevice();
    EXPECT_TRUE(Logged("[DeviceInfo]the locale names no country"));
    EXPECT_EQ(device().Country(), "");
    EXPECT_TRUE(Logged("[DeviceInfo-country]the locale names no country"));
  }
  const LocaleOverride locale("fr_CA");
  EXPECT_EQ(device().Country(), "CA");
}

TEST_F(DeviceInfoTest, TheIdentityIsObtainedStoredAndKeptAcrossRuns) {
  DevServer server(dataDir());
  const auto gameInfo = GameInfoFor(server.BaseAddress());
  InitDevice();
  const std::string id = RequestId(gameInfo);
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(device().OstrakUID(), id);
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::OSTRAKUID), id);
  // Looks into the backend's own table: one request must leave one player, described by the same
  // values the device reports.
  const auto players = server.Query("SELECT developer_device_id, bundle_id, platform, advertising_id FROM players");
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0], (std::vector<std::string>{device().DeveloperDeviceID(), "com.ostrak.puzzles", "Android",
                                                  device().AdvertisingID()}));
  // From now on every line names the player.
  Ostrak::Logger::Error("after identity");
  EXPECT_TRUE(Logged("[Ostrak][" + id + "]after identity"));

  // The id must be there after Init alone, before any request, which shows that it was stored. The
  // request that follows must bring the same id and not a new player.
  Restart();
  InitDevice();
  EXPECT_EQ(device().OstrakUID(), id) << "read back from the preference store";
  EXPECT_EQ(RequestId(gameInfo), id) << "the backend knows the device";
}

TEST_F(DeviceInfoTest, ALimitedUserIsIdentifiedWithoutTheAdvertisingId) {
  DevServer server(dataDir());
  // Set before Init, because the advertising id is asked for there.
  Platform::AdvertisingIdService::SetLimitAdTracking(true);
  InitDevice();
  EXPECT_EQ(device().LimitedAdTrackingInteger(), 1);
  ASSERT_FALSE(RequestId(GameInfoFor(server.BaseAddress())).empty());
  // The id is empty here, unlike the "UNKNOWN" of a refused service, and it is the empty text that
  // reaches the backend.
  EXPECT_EQ(device().AdvertisingID(), "");
  EXPECT_EQ(server.Query("SELECT advertising_id FROM players").at(0).at(0), "");
}

TEST_F(DeviceInfoTest, AnUnreachableBackendLeavesThePreviousId) {
  // Stored before Init, which takes the id over from the preference store.
  Ostrak::OfflineData::SetString(Ostrak::SaveString::OSTRAKUID, "p-earlier");
  InitDevice();
  // Nothing is expected to listen on port 1, so the connection fails at once. The callback still
  // comes, with the id already known.
  EXPECT_EQ(RequestId(GameInfoFor("http://127.0.0.1:1/")), "p-earlier");
  EXPECT_TRUE(Logged(" - Authen Error with message: "));
}

// An answer without an id empties the id in memory but leaves the stored one alone, so the next
// run can start from "p-earlier" again.
TEST_F(DeviceInfoTest, AnAnswerOfTheWrongShapeClearsTheIdForThisRun) {
  Ostrak::OfflineData::SetString(Ostrak::SaveString::OSTRAKUID, "p-earlier");
  ScriptedBackend backend([](const ScriptedRequest&) { return ScriptedReply{200, R"({"player":"p-9"})"}; });
  InitDevice();
  EXPECT_EQ(RequestId(GameInfoFor(backend.BaseAddress())), "");
  EXPECT_EQ(Ostrak::OfflineData::GetString(Ostrak::SaveString::OSTRAKUID), "p-earlier");
  EXPECT_TRUE(Logged("200Authen response - Message: {\"player\":\"p-9\"}"));
}

// The first request is started and left waiting, then a second is run to its end. The second must
// finish without touching the first, which alone calls back, and the flag falls once the first is
// done.
TEST_F(DeviceInfoTest, ARequestWhileOneIsInFlightEndsWithoutCallingBack) {
  DevServer server(dataDir());
  const auto gameInfo = GameInfoFor(server.BaseAddress());
  InitDevice();
  int first = 0, second = 0;
  const auto running = StartRoutine(device().RequestingOstrakUID(gameInfo, [&](const std::string&) { ++first; }));
  EXPECT_TRUE(device().IsRequestingOstrakUID());
  ASSERT_TRUE(RunRoutine(device().RequestingOstrakUID(gameInfo, [&](const std::string&) { ++second; })));
  ASSERT_TRUE(RunUntil([&] { return running->finished(); }));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(device().IsRequestingOstrakUID());
}

// A stopped routine does not reach its last step, so the in-flight flag must be cleared on being
// stopped as well. If it stayed set, the next request would end without calling back, as in the
// test above.
TEST_F(DeviceInfoTest, ARequestStoppedHalfWayDoesNotBlockTheNext) {
  DevServer server(dataDir());
  const auto gameInfo = GameInfoFor(server.BaseAddress());
  InitDevice();
  host_->StopRoutine(StartRoutine(device().RequestingOstrakUID(gameInfo)));
  EXPECT_FALSE(device().IsRequestingOstrakUID());
  EXPECT_FALSE(RequestId(gameInfo).empty());
}

}  // namespace
}  // namespace services_test
