/*
 * Checks how the engine decides whether a network can be reached: first from made-up interface
 * lists, then from the real ones of the machine, then with the forced overrides laid on top. The
 * overrides are static state shared by the whole process, so the fixture clears them when a test
 * ends. The last test carries the forced offline state through to real requests, with a loopback
 * server recording what reaches it and a temporary file playing the packaged data.
 */
#include "engine/net/FileUrl.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/net/LoopbackHttpServer.h"
#include "engine/net/PumpRequests.h"
#include "engine/net/TestRoutes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using test::PumpUntilDone;

class ReachabilityTest : public ::testing::Test {
 protected:
  // Runs even when a failed ASSERT returns early, so the offline state does not leak into the
  // tests that follow.
  void TearDown() override {
    Reachability::SetForcedOffline(false);
    Reachability::SetForcedReachability(std::nullopt);
  }
};

// The flags go by position: true, false, false, true is an interface that is up and has an address
// but no working link.
NetworkInterfaceState Interface(const char* name, bool up, bool running, bool loopback, bool routable) {
  return {name, up, running, loopback, routable};
}

struct InterfacesCase {
  const char* name;
  std::vector<NetworkInterfaceState> interfaces;
  NetworkReachability expected;
};

// An interface counts when it is up, running, not loopback and has a routable address. The
// ethernet and cellular entries carry equal flags, so their names alone tell them apart. With both
// kinds usable the local network wins, although the cellular entry is listed first.
TEST_F(ReachabilityTest, MachineStateComesFromUsableInterfaces) {
  const InterfacesCase cases[] = {
      {"nothing", {}, NetworkReachability::NotReachable},
      {"loopback only", {Interface("lo", true, true, true, true)}, NetworkReachability::NotReachable},
      {"ethernet down", {Interface("eth0", false, false, false, true)}, NetworkReachability::NotReachable},
      {"cable unplugged", {Interface("eth0", true, false, false, true)}, NetworkReachability::NotReachable},
      {"link-local address only", {Interface("eth0", true, true, false, false)}, NetworkReachability::NotReachable},
      {"ethernet",
       {Interface("lo", true, true, true, true), Interface("eth0", true, true, false, true)},
       NetworkReachability::ReachableViaLocalAreaNetwork},
      {"cellular", {Interface("wwan0", true, true, false, true)}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {"cellular and wifi",
       {Interface("rmnet0", true, true, false, true), Interface("wlan0", true, true, false, true)},
       NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Reachability::FromInterfaces(c.interfaces), c.expected);
  }
}

TEST_F(ReachabilityTest, LoopbackIsListedButNeverCounts) {
  const auto interfaces = Reachability::ListInterfaces();
  const auto loopback = std::find_if(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.loopback; });
  // An ASSERT, because the lines below dereference the iterator.
  ASSERT_NE(loopback, interfaces.end());
  EXPECT_TRUE(loopback->up);
  EXPECT_FALSE(loopback->hasRoutableAddress);
}

TEST_F(ReachabilityTest, OverridesWinOverTheMachineAndOfflineWinsOverAll) {
  struct Case {
    const char* name;
    bool offline;
    // nullopt sets no override.
    std::optional<NetworkReachability> forced;
    NetworkReachability expected;
  };
  const Case cases[] = {
      {"forced reachable", false, NetworkReachability::ReachableViaLocalAreaNetwork,
       NetworkReachability::ReachableViaLocalAreaNetwork},
      {"forced carrier", false, NetworkReachability::ReachableViaCarrierDataNetwork,
       NetworkReachability::ReachableViaCarrierDataNetwork},
      {"forced not reachable", false, NetworkReachability::NotReachable, NetworkReachability::NotReachable},
      {"offline", true, std::nullopt, NetworkReachability::NotReachable},
      {"offline beats forced reachable", true, NetworkReachability::ReachableViaLocalAreaNetwork,
       NetworkReachability::NotReachable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reachability::SetForcedOffline(c.offline);
    Reachability::SetForcedReachability(c.forced);
    EXPECT_EQ(Reachability::Current(), c.expected);
    EXPECT_EQ(Reachability::IsForcedOffline(), c.offline);
  }
  // The expected value is computed, not written out, since it differs between machines.
  Reachability::SetForcedOffline(false);
  Reachability::SetForcedReachability(std::nullopt);
  const auto machine = Reachability::ListInterfaces();
  EXPECT_EQ(Reachability::Current(), Reachability::FromInterfaces(machine));
}

TEST_F(ReachabilityTest, OfflineRunSendsNothingButStillReadsFiles) {
  test::LoopbackHttpServer server{test::ServeTestRoute};
  Reachability::SetForcedOffline(true);

  auto web = WebRequest::Get(server.Url("/text"));
  web->SendWebRequest();
  // Being offline is not reported from the send itself; the request still needs a pump to finish.
  EXPECT_FALSE(web->isDone());
  ASSERT_TRUE(PumpUntilDone(*web));
  EXPECT_EQ(web->result(), WebRequestResult::ConnectionError);
  EXPECT_FALSE(web->error().empty());
  EXPECT_TRUE(server.exchanges().empty());

  const auto file = std::filesystem::temp_directory_path() / "ostrak-net-offline.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the request reads it.
  std::ofstream(file) << "packaged";
  auto packaged = WebRequest::Get(FileUrlFromPath(file));
  packaged->SendWebRequest();
  ASSERT_TRUE(PumpUntilDone(*packaged));
  std::filesystem::remove(file);
  EXPECT_EQ(packaged->result(), WebRequestResult::Success);
  EXPECT_EQ(packaged->downloadHandler()->text(), "packaged");
}

}  // namespace
}  // namespace engine
