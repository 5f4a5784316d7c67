// The configuration's fallback chain: downloaded, cached, packaged.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <fstream>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/JsonRecord.h"
#include "engine/net/Reachability.h"
#include "sdk/DeviceInfo.h"
#include "sdk/OfflineData.h"
#include "sdk/RemoteConfig.h"
#include "sdk/SaveString.h"
#include "sdk/Utils.h"
#include "sdk/services/DevServer.h"
#include "sdk/services/ScriptedBackend.h"
#include "sdk/services/ServicesTest.h"

namespace services_test {
namespace {

using Ostrak::GameConfig;
using Ostrak::OfflineData;
using Ostrak::RemoteConfig;
using Ostrak::SaveString;
using Ostrak::Utils;

// Takes the parent path twice from OSTRAK_TEST_DATA_DIR and resolves relativePath there. A file
// that cannot be opened raises no error here; the returned text is simply empty.
std::string ReadSource(const std::filesystem::path& relativePath) {
  std::ifstream in(std::filesystem::path(OSTRAK_TEST_DATA_DIR).parent_path().parent_path() / relativePath);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A read error is a non-fatal failure that prints the parser's message, so the calling test
// carries on with whatever config holds by then.
GameConfig Parse(const std::string& json) {
  GameConfig config;
  const engine::Status read = engine::FromJsonText(json, config);
  EXPECT_TRUE(read) << read.error();
  return config;
}

// What the build packs as Config/data.bin.
GameConfig PackagedDefault() { return Parse(ReadSource("tools/configgen/DefaultConfig.json")); }

// A configuration recognisable by its cfgId. The remaining fields keep their defaults, so
// comparing whole records tells which source of the chain was delivered.
GameConfig Marked(const std::string& cfgId) {
  GameConfig config;
  config.cfgId = cfgId;
  config.levelsData = {"PinPull_3"};
  return config;
}

class RemoteConfigTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Ostrak::DeviceInfo::Instance().Init({});
    SetLastRunBuild("1");  // the shipped GameInfo's build: not a new build
  }

  RemoteConfig& remote() { return RemoteConfig::Instance(); }
  // The callback copies what it is given into delivered, so tests can check how often it ran as
  // well as what it received. It captures the fixture, which must outlive the routine.
  RemoteConfig::ConfigCallback Collect() {
    return [this](const GameConfig& config) { delivered.push_back(config); };
  }
  // ASSERT_TRUE leaves only this helper. When the routine does not succeed, the test body still
  // goes on to its own checks.
  void LoadConfig(const std::shared_ptr<Ostrak::GameInfo>& gameInfo) {
    ASSERT_TRUE(RunRoutine(remote().StartLoadingConfig(gameInfo, Collect())));
  }
  static void SetLastRunBuild(const std::string& build) { OfflineData::SetString(SaveString::BUILD_NUMBER, build); }
  static GameConfig Cache() { return Utils::LoadFile<GameConfig>(RemoteConfig::CONFIG_FILE); }
  // The fallback text differs from the empty string that tests expect after a packaged default, so
  // an address that was never stored cannot pass for one that was cleared.
  static std::string CachedFrom() { return OfflineData::GetString(SaveString::CONFIG_URL, "<unset>"); }
  // Reads the document from the server's content folder at the moment of the call. A test that
  // changes the content has to take its copy at the right time.
  static GameConfig ServerDocument(const DevServer& server) {
    std::ifstream in(server.contentDir() / "config/GameConfig.json");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
  }

  // Grows with every delivery through Collect(). Tests that load more than once clear it in
  // between or count on from the earlier total.
  std::vector<GameConfig> delivered;
};

TEST_F(RemoteConfigTest, ANewDocumentIsDownloadedCachedAndItsAddressKept) {
  DevServer server(dataDir());
  LoadConfig(GameInfoFor(server.BaseAddress()));
  const GameConfig document = ServerDocument(server);
  EXPECT_EQ(delivered, std::vector<GameConfig>{document});
  EXPECT_EQ(Cache(), document);
  EXPECT_TRUE(CachedFrom().starts_with(server.BaseAddress() + "config/")) << CachedFrom();
  EXPECT_TRUE(remote().IsOnlineConfigLoaded());
  EXPECT_FALSE(remote().IsRequestingConfig());
}

TEST_F(RemoteConfigTest, TheCacheIsReusedWhileTheBackendNamesItsAddressEvenForANewBuild) {
  DevServer server(dataDir());
  const auto gameInfo = GameInfoFor(server.BaseAddress());
  LoadConfig(gameInfo);
  // Replaces the cached document but leaves the stored address alone. The server has no document
  // with this id, so receiving it later proves that the cache was used.
  ASSERT_TRUE(Utils::SaveFile(Marked("kept-from-last-run"), RemoteConfig::CONFIG_FILE));

  Restart();
  // "0" differs from the build "1" in the GameInfo, which offline would select the packaged
  // default. Here the matching address decides and the cache still wins.
  SetLastRunBuild("0");
  delivered.clear();
  LoadConfig(GameInfoFor(server.BaseAddress()));
  EXPECT_EQ(delivered, std::vector<GameConfig>{Marked("kept-from-last-run")}) << "no download, the cache is current";
  EXPECT_TRUE(remote().IsOnlineConfigLoaded());
}

TEST_F(RemoteConfigTest, AChangedDocumentIsDownloadedAgain) {
  DevServer server(dataDir());
  LoadConfig(GameInfoFor(server.BaseAddress()));
  const std::string firstAddress = CachedFrom();
  GameConfig changed = ServerDocument(server);
  changed.cfgId = "dev-config-2";
  changed.levelsData.resize(2);
  server.WriteContent("config/GameConfig.json", engine::ToJsonText(changed));

  Restart();
  delivered.clear();
  LoadConfig(GameInfoFor(server.BaseAddress()));
  EXPECT_EQ(delivered, std::vector<GameConfig>{changed});
  EXPECT_EQ(Cache(), changed);
  // The backend has to name another address once the content differs. With the same address the
  // stored one would still match and the old cache would be reused, as in the test above.
  EXPECT_NE(CachedFrom(), firstAddress);
}

// The document's own host is unreachable; the backend's proxy fetches it instead.
TEST_F(RemoteConfigTest, AFailedDownloadIsRetriedThroughTheProxyWithTheAddressEscaped) {
  // Nothing is expected to listen on port 1, so the direct download fails. The space, ?, &, = and
  // # are there because, left unescaped, they would split the link parameter or cut it short:
  // &host=x would become a parameter of its own.
  const std::string documentAddress = "http://127.0.0.1:1/config/game config.json?v=2&host=x#top";
  const GameConfig document = Marked("through-the-proxy");
  // The script runs on the server's side while the test thread drives the routine. It may hold
  // references to the locals above because backend is declared after them and is therefore
  // destroyed first.
  ScriptedBackend backend([&](const ScriptedRequest& request) {
    if (request.method == "POST" && request.path == "/game/config")
      return ScriptedReply{200, MessageBody(documentAddress)};
    if (request.path == "/game/proxy") return ScriptedReply{200, engine::ToJsonText(document)};
    return ScriptedReply{404, "{}"};
  });
  LoadConfig(GameInfoFor(backend.BaseAddress()));
  EXPECT_EQ(delivered, std::vector<GameConfig>{document});
  EXPECT_EQ(Cache(), document);
  EXPECT_EQ(CachedFrom(), documentAddress) << "the address named by the backend, not the proxy's";
  std::vector<std::string> proxyTargets;
  for (const auto& request : backend.requests())
    if (request.path == "/game/proxy") proxyTargets.push_back(request.target);
  // The raw target is compared, since path does not carry the query. The space must arrive as %20,
  // & as %26 and # as %23, and the one-element list also demands that the proxy was asked exactly
  // once.
  EXPECT_EQ(proxyTargets,
            std::vector<std::string>{"/game/proxy?link=http%3A%2F%2F127.0.0.1%3A1%2Fconfig%2Fgame%20config.json"
                                     "%3Fv%3D2%26host%3Dx%23top"});
}

// A host that takes the connection and never answers.
class SilentHost {
 public:
  // The zeroed address asks for port 0, so the system picks a free port and getsockname reads it
  // back. The checks are EXPECT because the fatal ASSERT macros cannot be used in a constructor.
  SilentHost() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
    // The system completes connections into this backlog although accept is never called. A client
    // therefore connects successfully and then waits for an answer, unlike with port 1, where the
    // connection itself fails.
    EXPECT_EQ(::listen(socket_, 8), 0);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentHost() { ::close(socket_); }
  SilentHost(const SilentHost&) = delete;
  SilentHost& operator=(const SilentHost&) = delete;
  std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

// A content host or proxy that never answers must not hold the boot on the splash: each request
// gives up after ten seconds and the chain goes on.
TEST_F(RemoteConfigTest, AHostThatNeverAnswersIsGivenUpAndTheChainGoesOn) {
  const SilentHost silent;
  const GameConfig viaProxy = Marked("through-the-proxy");
  // In the first round the document host is silent and the proxy answers at once, so the proxy's
  // document is delivered. In the second the document address fails and the proxy is too slow, so
  // the cache is delivered.
  for (const bool documentHangs : {true, false}) {
    SCOPED_TRACE(documentHangs ? "the document host hangs" : "the proxy hangs");
    Restart();
    delivered.clear();
    // The cache is readable in both rounds, so the first round also shows that the proxy is tried
    // before the cache.
    ASSERT_TRUE(Utils::SaveFile(Marked("cached"), RemoteConfig::CONFIG_FILE));
    const std::string document = documentHangs ? silent.Address("/doc.json") : "http://127.0.0.1:1/doc.json";
    ScriptedBackend backend([&](const ScriptedRequest& request) {
      if (request.path == "/game/config") return ScriptedReply{200, MessageBody(document)};
      if (request.path == "/game/proxy") {
        // Twelve seconds exceed the ten second limit of a request, so this reply comes after the
        // client has given up.
        if (!documentHangs) std::this_thread::sleep_for(std::chrono::seconds(12));
        return ScriptedReply{200, engine::ToJsonText(viaProxy)};
      }
      return ScriptedReply{404, "{}"};
    });
    // The explicit limit of 30 seconds leaves room for a request that uses up its ten seconds,
    // which is why LoadConfig is not used here.
    ASSERT_TRUE(RunRoutine(remote().StartLoadingConfig(GameInfoFor(backend.BaseAddress()), Collect()),
                           std::chrono::seconds(30)));
    EXPECT_EQ(delivered, std::vector<GameConfig>{documentHangs ? viaProxy : Marked("cached")});
  }
}

TEST_F(RemoteConfigTest, WhenTheProxyFailsTooTheOfflineChainRunsWithTheBuildsChoice) {
  struct Case {
    const char* name;
    const char* lastRunBuild;
    bool packagedDefault;
  };
  // The GameInfo's build is "1". A last run of "1" is the same build and takes the cache; a last
  // run of "0" makes it a new build, which takes the packaged default although a readable cache
  // exists.
  for (const Case& c :
       {Case{"same build: the cache", "1", false}, Case{"new build: the packaged default", "0", true}}) {
    SCOPED_TRACE(c.name);
    Restart();
    delivered.clear();
    SetLastRunBuild(c.lastRunBuild);
    ASSERT_TRUE(Utils::SaveFile(Marked("cached"), RemoteConfig::CONFIG_FILE));
    ScriptedBackend backend([](const ScriptedRequest& request) {
      if (request.path == "/game/config") return ScriptedReply{200, MessageBody("http://127.0.0.1:1/config/doc.json")};
      // Every path except /game/config ends here, the proxy's included, so both ways to the
      // document fail.
      return ScriptedReply{403, R"({"error":"only this server's configuration documents can be fetched"})"};
    });
    LoadConfig(GameInfoFor(backend.BaseAddress()));
    EXPECT_EQ(delivered, std::vector<GameConfig>{c.packagedDefault ? PackagedDefault() : Marked("cached")});
    EXPECT_TRUE(Logged("[ProxyRetry-RemoteConfig]"));
    EXPECT_FALSE(remote().IsOnlineConfigLoaded());
  }
}

// The development backend's proxy refuses documents of other hosts; the retry reaches it and the
// game falls back.
TEST_F(RemoteConfigTest, TheDevelopmentBackendsProxyAnswersTheRetry) {
  DevServer server(dataDir());
  LoadConfig(GameInfoFor(server.BaseAddress()));
  delivered.clear();
  // The call goes straight to LoadOnlineConfig to supply an address the backend never named. It
  // passes no GameInfo, so the load above has to come first to make the backend known.
  ASSERT_TRUE(RunRoutine(
      remote().LoadOnlineConfig("http://127.0.0.1:1/config/0123456789abcdef/GameConfig.json", Collect(), true)));
  EXPECT_TRUE(Logged("[ProxyRetry-RemoteConfig]HTTP/1.1 403")) << "a malformed proxy request would be answered 400";
  // The first load left a readable cache, so the packaged default here follows from the true
  // passed as the last argument.
  EXPECT_EQ(delivered, std::vector<GameConfig>{PackagedDefault()});
}

TEST_F(RemoteConfigTest, AMessageThatIsNoAddressGivesThePackagedDefault) {
  // The build is unchanged and this cache is readable, yet it must not be used: an answer that is
  // no address leads to the packaged default, which also overwrites the cache and clears the
  // stored address.
  ASSERT_TRUE(Utils::SaveFile(Marked("cached"), RemoteConfig::CONFIG_FILE));
  ScriptedBackend backend([](const ScriptedRequest&) { return ScriptedReply{200, MessageBody("maintenance")}; });
  LoadConfig(GameInfoFor(backend.BaseAddress()));
  EXPECT_EQ(delivered, std::vector<GameConfig>{PackagedDefault()});
  EXPECT_EQ(Cache(), PackagedDefault());
  EXPECT_EQ(CachedFrom(), "");
}

TEST_F(RemoteConfigTest, AnOfflineFirstRunOfANewBuildStartsFromThePackagedDefault) {
  ASSERT_TRUE(Utils::SaveFile(Marked("left-by-the-old-build"), RemoteConfig::CONFIG_FILE));
  // An address is planted so that the empty one checked below can only come from clearing. If it
  // stayed, a backend naming it again would make the cached default look current.
  OfflineData::SetString(SaveString::CONFIG_URL, "http://old.example/config.json");
  SetLastRunBuild("0");
  engine::Reachability::SetForcedOffline(true);
  LoadConfig(GameInfoFor("http://127.0.0.1:1/"));
  EXPECT_EQ(delivered, std::vector<GameConfig>{PackagedDefault()});
  EXPECT_EQ(Cache(), PackagedDefault());
  EXPECT_EQ(CachedFrom(), "") << "the next online start downloads again";
  EXPECT_FALSE(remote().IsOnlineConfigLoaded());
}

TEST_F(RemoteConfigTest, OfflineTheCacheServesUnlessItIsUnreadable) {
  ASSERT_TRUE(Utils::SaveFile(Marked("cached"), RemoteConfig::CONFIG_FILE));
  ASSERT_TRUE(RunRoutine(remote().LoadOfflineConfig(Collect(), false)));
  EXPECT_EQ(delivered, std::vector<GameConfig>{Marked("cached")});

  delivered.clear();
  // These bytes are no readable save, so the second call with the same arguments has to move on
  // from the cache to the packaged default.
  data_.Write(RemoteConfig::CONFIG_FILE, "torn");
  ASSERT_TRUE(RunRoutine(remote().LoadOfflineConfig(Collect(), false)));
  EXPECT_EQ(delivered, std::vector<GameConfig>{PackagedDefault()});
  EXPECT_EQ(Cache(), PackagedDefault()) << "the broken cache is replaced";
}

TEST_F(RemoteConfigTest, WithoutAReadablePackagedDefaultNothingIsDelivered) {
  testing_support::TempFolder emptyAssets;
  // The new root holds no files, so the packaged default reads as empty input. The cache must then
  // stay absent, because there is no configuration worth storing.
  engine::Assets::SetRoot(emptyAssets.path());
  ASSERT_TRUE(RunRoutine(remote().LoadOfflineConfig(Collect(), true)));
  EXPECT_TRUE(delivered.empty());
  EXPECT_TRUE(Logged("Config/data.bin: empty input"));
  EXPECT_FALSE(Utils::IsSaveFileExist(RemoteConfig::CONFIG_FILE));
}

TEST_F(RemoteConfigTest, ASecondLoadWhileOneRunsEndsWithoutDelivering) {
  DevServer server(dataDir());
  const auto gameInfo = GameInfoFor(server.BaseAddress());
  const auto first = StartRoutine(remote().StartLoadingConfig(gameInfo, Collect()));
  // The flag must already be set when StartRoutine returns. Without this check the second load
  // might run after the first had ended and prove nothing.
  ASSERT_TRUE(remote().IsRequestingConfig());
  int second = 0;
  ASSERT_TRUE(RunRoutine(remote().StartLoadingConfig(gameInfo, [&](const GameConfig&) { ++second; })));
  // The first load is run to its end so that its single delivery shows it was not disturbed by the
  // refused one.
  ASSERT_TRUE(RunUntil([&] { return first->finished(); }));
  EXPECT_EQ(second, 0);
  EXPECT_EQ(delivered.size(), 1u);
}

// The deliveries count 1 after the offline check, 2 after the online one, and stay at 2 after the
// third, because a configuration loaded online ends further checking.
TEST_F(RemoteConfigTest, CheckingForANewConfigurationRunsOnlyUntilOneWasLoadedOnline) {
  DevServer server(dataDir());
  const auto gameInfo = GameInfoFor(server.BaseAddress());
  engine::Reachability::SetForcedOffline(true);
  ASSERT_TRUE(RunRoutine(remote().StartCheckingNewConfig(gameInfo, Collect())));
  EXPECT_EQ(delivered.size(), 1u) << "offline: the cache or the default";
  engine::Reachability::SetForcedOffline(false);
  ASSERT_TRUE(RunRoutine(remote().StartCheckingNewConfig(gameInfo, Collect())));
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered.back(), ServerDocument(server));
  ASSERT_TRUE(RunRoutine(remote().StartCheckingNewConfig(gameInfo, Collect())));
  EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(RemoteConfigTest, AConsumerThatFailsOnADownloadedDocumentGetsTheOfflineChain) {
  DevServer server(dataDir());
  int calls = 0;
  ASSERT_TRUE(RunRoutine(remote().StartLoadingConfig(GameInfoFor(server.BaseAddress()), [&](const GameConfig& config) {
    // Only the first call throws, before anything is stored in delivered. The second call comes
    // from the offline chain, which gives two calls but one delivery.
    if (++calls == 1) throw std::runtime_error("level list rejected");
    delivered.push_back(config);
  })));
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Logged("[RemoteConfig]level list rejected"));
  EXPECT_FALSE(remote().IsOnlineConfigLoaded());
  EXPECT_EQ(delivered, std::vector<GameConfig>{ServerDocument(server)}) << "the cached copy, just written";
}

TEST_F(RemoteConfigTest, AnUnreadableDocumentFallsBack) {
  ScriptedBackend backend([](const ScriptedRequest& request) {
    if (request.path == "/game/config") return ScriptedReply{200, MessageBody("http://127.0.0.1:1/x")};
    // The document address cannot be reached, so this reply comes from the proxy. It is valid JSON
    // but an array, so it fails on being read as a configuration and not on the transfer.
    return ScriptedReply{200, "[\"not a configuration\"]"};
  });
  LoadConfig(GameInfoFor(backend.BaseAddress()));
  EXPECT_EQ(delivered, std::vector<GameConfig>{PackagedDefault()}) << "no cache yet";
  EXPECT_TRUE(Logged("[RemoteConfig]the configuration document does not read"));
  EXPECT_FALSE(remote().IsOnlineConfigLoaded());
}

}  // namespace
}  // namespace services_test
