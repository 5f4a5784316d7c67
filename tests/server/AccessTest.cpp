// What the server refuses: requests without the token, malformed bodies, paths outside the content
// folder, and proxy links to anything but its own configuration documents.
#include "server/DevServerFixture.h"

#include <fstream>

namespace {

// A path paired with a body the server accepts, so that a refusal in the token test can only come
// from the token.
struct Endpoint {
  std::string path;
  nlohmann::ordered_json validBody;
};

// Adding an endpoint here puts it under the token test. If its body stores an event or a player,
// the row counts at the end of that test have to change too.
std::vector<Endpoint> PostEndpoints() {
  return {
      {GameInfo().playerAuthAPI, AuthenInfoBody("device-1", "")},
      {GameInfo().remoteConfigAPI, RemoteConfigRequestBody()},
      {"rc/build", VersionDataBody()},
      {GameInfo().trackingEventAPI, TrackingMessageBody({"open"})},
      {"tracking/xpromo", TrackingMessageBody({"impression_cross_promo"})},
      {"player/promo/fetch/v2", CrossPromoRequestBody("com.ostrak.puzzles")},
      {"player/push/registration", PushRegisterBody("push-token-1")},
  };
}

}  // namespace

TEST_F(DevServerTest, EveryPostNeedsTheGamesToken) {
  const std::string token = GameInfo().token;
  std::string upperCased = token;
  for (char& c : upperCased) {
    // The detour through unsigned char is needed because toupper is undefined for negative values,
    // which a plain char can hold.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // These are near misses as well as plain errors: the first character missing, one character too
  // many and a different case. They would expose a comparison by prefix, by part or without regard
  // to case.
  const std::vector<std::string> wrongTokens = {"", "wrong", token.substr(1), token + "x", upperCased};

  for (const Endpoint& endpoint : PostEndpoints()) {
    for (const std::string& wrong : wrongTokens) {
      const auto result = Post(endpoint.path, endpoint.validBody.dump(), wrong);
      ASSERT_TRUE(result) << endpoint.path;
      EXPECT_EQ(result->status, 401) << endpoint.path << " with token \"" << wrong << "\"";
    }
    // Without a third argument Post sends the right token. The same body that was refused above is
    // now accepted, which shows that the body was not the reason for the 401.
    const auto accepted = Post(endpoint.path, endpoint.validBody);
    ASSERT_TRUE(accepted) << endpoint.path;
    EXPECT_LT(accepted->status, 300) << endpoint.path << " with the right token: " << accepted->body;
  }
  // Only the accepted posts left a trace.
  EXPECT_EQ(QueryDatabase("SELECT count(*) FROM events")[0][0], "2");
  EXPECT_EQ(QueryDatabase("SELECT count(*) FROM players")[0][0], "1");
}

TEST_F(DevServerTest, MalformedBodiesAreAnsweredWith400AndStoreNothing) {
  auto missingMember = AuthenInfoBody("device-1", "");
  missingMember.erase("developerDeviceId");
  auto buildNumberAsText = RemoteConfigRequestBody();
  buildNumberAsText["buildNumber"] = "1";
  auto buildNumberTooLarge = RemoteConfigRequestBody();
  // This is 2^32, one more than the largest unsigned 32-bit value. Cut down to 32 bits it would
  // become 0 and look valid.
  buildNumberTooLarge["buildNumber"] = 4294967296LL;
  auto oneBadEvent = TrackingMessageBody({"open", "loading_start", "loading_end"});
  // The fault sits in the last of three events, so a server that stored events while still
  // checking them would leave two rows behind.
  oneBadEvent["subMessages"][2].erase("timeInMs");
  auto eventsNotAnArray = TrackingMessageBody({});
  eventsNotAnArray["subMessages"] = "open";
  auto emptyEventName = TrackingMessageBody({""});
  auto numberForString = CrossPromoRequestBody("com.ostrak.puzzles");
  numberForString["platform"] = 7;

  // The cases go from text that is no JSON, through JSON that breaks off or holds bytes that are
  // not valid UTF-8, to well-formed JSON of the wrong shape. "null" belongs to the last kind: it
  // parses but is not an object.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {GameInfo().playerAuthAPI, "not json"},
      {GameInfo().playerAuthAPI, ""},
      {GameInfo().playerAuthAPI, "[\"a\"]"},
      {GameInfo().playerAuthAPI, "{\"advertisingId\": \"a\""},
      {GameInfo().playerAuthAPI, missingMember.dump()},
      {GameInfo().playerAuthAPI, "{\"advertisingId\": \"\xff\xfe\"}"},
      {GameInfo().remoteConfigAPI, buildNumberAsText.dump()},
      {GameInfo().remoteConfigAPI, buildNumberTooLarge.dump()},
      {"rc/build", "null"},
      {GameInfo().trackingEventAPI, oneBadEvent.dump()},
      {GameInfo().trackingEventAPI, eventsNotAnArray.dump()},
      {"tracking/xpromo", emptyEventName.dump()},
      {"player/promo/fetch/v2", numberForString.dump()},
      {"player/push/registration", PushRegisterBody("").dump()},
  };
  for (const auto& [path, body] : cases) {
    // The right token is passed explicitly so that the body is what gets judged; with a wrong one
    // the answer would be 401 instead of 400.
    const auto result = Post(path, body, GameInfo().token);
    ASSERT_TRUE(result) << "the server stopped answering at " << path << " " << body;
    EXPECT_EQ(result->status, 400) << path << " " << body;
    // With exceptions turned off, an unreadable answer becomes a discarded value that is not an
    // object, so the expectation below reports it and the loop goes on.
    const auto answer = nlohmann::json::parse(result->body, nullptr, false);
    EXPECT_TRUE(answer.is_object() && answer.contains("error")) << result->body;
  }
  // Two MiB of blanks would also fail as JSON, so the 413 shows that size is judged before
  // content.
  const auto oversized = Post(GameInfo().trackingEventAPI, std::string(2 * 1024 * 1024, ' '), GameInfo().token);
  ASSERT_TRUE(oversized);
  EXPECT_EQ(oversized->status, 413);

  EXPECT_EQ(QueryDatabase("SELECT count(*) FROM events")[0][0], "0") << "a batch is stored whole or not at all";
  EXPECT_EQ(QueryDatabase("SELECT count(*) FROM players")[0][0], "0");
  EXPECT_EQ(QueryDatabase("SELECT count(*) FROM push_registrations")[0][0], "0");
}

TEST_F(DevServerTest, NothingOutsideTheContentFolderIsServed) {
  // A marker that would not turn up in an ordinary answer, so finding it in any body proves that
  // the file leaked.
  const std::string secret = "SECRET-7d1f";
  std::ofstream(root_ / "secret.txt") << secret;
  // The link lies inside the content folder and its name holds no dots to climb with. Only
  // resolving it to its real target shows that it leads outside.
  std::filesystem::create_symlink(root_ / "secret.txt", contentDir_ / "promo" / "escape.png");

  // %2e stands for a dot, %2f for a slash and %5c for a backslash. A check made before decoding
  // would see no ".." and no separator in the encoded forms, so the check has to apply to the
  // decoded path.
  const std::vector<std::string> paths = {
      "/content/../secret.txt",
      "/content/promo/../../secret.txt",
      "/content/%2e%2e/secret.txt",
      "/content/%2E%2E%2Fsecret.txt",
      "/content/promo/..%2f..%2fsecret.txt",
      "/content/promo/..%5c..%5csecret.txt",
      "/content/%2f" + (root_ / "secret.txt").relative_path().string(),
      "/content/promo/escape.png",
      "/content/promo/",
      "/config/0123456789abcdef/..%2f..%2fsecret.txt",
      "/config/0123456789abcdef/%2e%2e",
  };
  for (const std::string& path : paths) {
    const auto result = Get(path);
    ASSERT_TRUE(result) << path;
    // Any refusal will do, so the exact status is left open; the next check also covers an error
    // page that quotes the file.
    EXPECT_NE(result->status, 200) << path;
    EXPECT_EQ(result->body.find(secret), std::string::npos) << path;
  }
  // The counterpart to the refusals: a server that served nothing at all would pass the loop above
  // but fails here.
  const auto inside = Get("/content/promo/stack-tower.png");
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->status, 200);
  EXPECT_EQ(inside->get_header_value("Content-Type"), "image/png");
}

TEST_F(DevServerTest, ProxyServesOnlyThisServersConfigurationDocuments) {
  const auto configuration = Post(GameInfo().remoteConfigAPI, RemoteConfigRequestBody());
  ASSERT_TRUE(configuration);
  const std::string documentLink = nlohmann::json::parse(configuration->body).at("message");
  // The link in the answer is absolute. Cutting off the origin's length leaves the path that Get
  // expects.
  const auto direct = Get(documentLink.substr(server_->origin().size()));
  ASSERT_TRUE(direct);
  ASSERT_EQ(direct->status, 200);

  const std::string port = std::to_string(server_->port());
  const std::string documentPath = documentLink.substr(server_->origin().size());
  struct Case {
    std::string link;
    int status;
  };
  const std::vector<Case> cases = {
      {documentLink, 200},  // appended unescaped, as the game does
      {httplib::detail::encode_query_param(documentLink), 200},
      {"http://localhost:" + port + documentPath, 200},
      {"HTTP://127.0.0.1:" + port + "/content/config/GameConfig.json", 200},
      {"http://127.0.0.1:" + port + "/content/config/Missing.json", 404},
      {"http://127.0.0.2:" + port + documentPath, 403},
      {"http://127.0.0.1:1" + documentPath, 403},
      {"http://127.0.0.1" + documentPath, 403},
      {"http://example.com" + documentPath, 403},
      {"http://127.0.0.1:" + port + "@example.com" + documentPath, 403},
      {"https://127.0.0.1:" + port + documentPath, 403},
      {"file:///etc/passwd", 403},
      {"http://127.0.0.1:" + port + "/content/promotions.json", 403},
      {"http://127.0.0.1:" + port + "/content/promo/stack-tower.png", 403},
      {"http://127.0.0.1:" + port + "/content/config/../promotions.json", 403},
      {"http://127.0.0.1:" + port + "/config/0123456789abcdef/%2e%2e", 404},
      {"http://127.0.0.1:" + port + "/game/proxy", 403},
      {"", 400},
  };
  for (const Case& test : cases) {
    const auto result = Get("/game/proxy?link=" + test.link);
    ASSERT_TRUE(result) << test.link;
    EXPECT_EQ(result->status, test.status) << test.link;
    if (test.status == 200) {
      // This includes the case that names GameConfig.json directly, so the configuration document
      // has to match that file byte for byte.
      EXPECT_EQ(result->body, direct->body) << test.link;
    }
  }
  // A missing parameter has to give the same 400 as the empty link in the table.
  const auto withoutLink = Get("/game/proxy");
  ASSERT_TRUE(withoutLink);
  EXPECT_EQ(withoutLink->status, 400);
}
