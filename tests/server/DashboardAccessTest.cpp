// The operator's dashboard over HTTP, on the real server: who gets in, what a signed-in browser
// may change, and that a change through it is what the game's next configuration request gets.
#include "server/DevServerFixture.h"
#include "server/src/Url.h"

#include <fstream>
#include <regex>

namespace {

// The spaces matter: they make the form body depend on percent-encoding.
constexpr const char* OPERATOR_PASSWORD = "correct horse battery staple";

// What a browser holds after signing in. The cookie alone is enough to read; a change needs the
// request token as well.
struct BrowserSession {
  std::string cookie;        // "ostrak_dashboard=..."
  std::string requestToken;  // what the page's scripts echo in X-Dashboard-Token
};

// Runs each test against a server that was started with an operator password. Requests carry their
// cookies and tokens explicitly, so a test decides exactly which credentials the server sees.
class DashboardAccessTest : public DevServerTest {
 protected:
  void SetUp() override {
    DevServerTest::SetUp();
    // The base class has already started a server without a password on the same directories, so
    // it has to end before the second one takes them over.
    StopServer();
    const std::filesystem::path passwordFile = root_ / "operator-password";
    // The temporary stream closes at the end of this statement, so the password is on disk before
    // the server starts. The file ends in a newline that the tests leave out when they sign in, so
    // the server has to ignore it.
    std::ofstream(passwordFile) << OPERATOR_PASSWORD << '\n';
    server_ = std::make_unique<DevServerProcess>(
        dataDir_, contentDir_, std::vector<std::string>{"--operator-password-file", passwordFile.string()});
  }

  // Returns the raw answer, whatever its status, so tests can check refusals and cookie attributes
  // too. The password is encoded because a space, '&' or '=' in it would otherwise change the
  // meaning of the form body.
  httplib::Result SignInWith(const std::string& password, const httplib::Headers& headers = {}) {
    return server_->MakeClient().Post("/dashboard/login", headers,
                                      "password=" + ostrak::devserver::PercentEncode(password),
                                      "application/x-www-form-urlencoded");
  }

  // Signs in as a browser does: the form post yields the cookie, then the page fetched with that
  // cookie yields the request token. If either step fails, the failure is recorded and
  // requestToken stays empty, which callers can test for.
  BrowserSession SignIn() {
    const auto answer = SignInWith(OPERATOR_PASSWORD);
    if (!answer || answer->status != 303) {
      ADD_FAILURE() << "sign-in failed: " << (answer ? answer->status : -1);
      return {};
    }
    const std::string setCookie = answer->get_header_value("Set-Cookie");
    // Keeps the name and value and drops the attributes, as a browser does when it sends the
    // cookie back: "ostrak_dashboard=ab; HttpOnly" becomes "ostrak_dashboard=ab".
    BrowserSession session{setCookie.substr(0, setCookie.find(';')), ""};
    const auto page = server_->MakeClient().Get("/dashboard", {{"Cookie", session.cookie}});
    std::smatch token;
    // The raw string needs its own delimiter, since the pattern contains )" and a plain R"(...)"
    // would end there.
    const std::regex meta(R"re(name="dashboard-token" content="([0-9a-f]+)")re");
    if (!page || page->status != 200 || !std::regex_search(page->body, token, meta)) {
      ADD_FAILURE() << "the signed-in page carries no request token";
      return session;
    }
    // The match only points into page->body, so the token is copied out while the page still
    // exists.
    session.requestToken = token[1];
    return session;
  }

  httplib::Result PostConfig(const nlohmann::json& document, const httplib::Headers& headers) {
    return server_->MakeClient().Post("/dashboard/api/config", headers, document.dump(), "application/json");
  }

  // The document the game is handed by its configuration request.
  nlohmann::json GameConfiguration() {
    const auto address = Post(GameInfo().remoteConfigAPI, RemoteConfigRequestBody());
    EXPECT_TRUE(address && address->status == 200);
    const std::string link = nlohmann::json::parse(address->body).at("message");
    // Get wants a path, so the origin in front of "/config/" is dropped.
    const auto document = Get(link.substr(link.find("/config/")));
    EXPECT_TRUE(document && document->status == 200);
    return nlohmann::json::parse(document->body);
  }

  httplib::Headers Bearer(const std::string& secret) { return {{"Authorization", "Bearer " + secret}}; }
};

// Works on its own copy, so the caller's document stays as it was. Swapping two levels keeps the
// document valid yet unequal to the original, provided the first two levels differ. The list needs
// at least two entries, because a non-const index past the end adds null instead of failing.
nlohmann::json ReorderedConfig(nlohmann::json config) {
  std::swap(config["levelsData"][0], config["levelsData"][1]);
  return config;
}

TEST_F(DashboardAccessTest, NothingIsShownOrChangedWithoutTheOperatorPassword) {
  const nlohmann::json before = GameConfiguration();
  const std::vector<std::pair<std::string, std::string>> requests = {
      {"GET", "/dashboard/api/funnel"},           {"GET", "/dashboard/api/activity"}, {"GET", "/dashboard/api/ads"},
      {"GET", "/dashboard/api/promotions"},       {"GET", "/dashboard/api/config"},   {"POST", "/dashboard/api/config"},
      {"POST", "/dashboard/api/config/rollback"}, {"POST", "/dashboard/logout"},
  };
  // The game's token is no key to the dashboard once an operator password is set.
  const std::vector<httplib::Headers> refused = {{},
                                                 Bearer("wrong"),
                                                 Bearer(""),
                                                 Bearer(GameInfo().token),
                                                 {{"Ostrak-Token", GameInfo().token}},
                                                 {{"Authorization", std::string("Basic ") + OPERATOR_PASSWORD}},
                                                 {{"Cookie", "ostrak_dashboard=forged"}}};
  // Eight requests with seven sets of headers make 56 refusals, each a 401. That is far more than
  // the ten tries the sign-in form allows, so these refusals must not run into that limit.
  for (const auto& [method, path] : requests) {
    for (const auto& headers : refused) {
      httplib::Client client = server_->MakeClient();
      // The body is a valid, changed document, so a request that slipped through would be saved
      // and show up in the comparison below. The rollback and logout requests carry it too, as
      // they are expected to be refused before it matters.
      const auto answer = method == "GET"
                              ? client.Get(path.c_str(), headers)
                              : client.Post(path.c_str(), headers, ReorderedConfig(before).dump(), "application/json");
      ASSERT_TRUE(answer) << path;
      EXPECT_EQ(answer->status, 401) << method << ' ' << path;
      EXPECT_NE(answer->body.find("sign in"), std::string::npos) << answer->body;
    }
  }
  EXPECT_EQ(GameConfiguration(), before);
  // Reading the configuration must not create a version either, as GameConfiguration has run twice
  // by now. QueryDatabase returns text, hence "0" in quotes.
  EXPECT_EQ(QueryDatabase("SELECT COUNT(*) FROM config_versions")[0][0], "0");

  const auto page = server_->MakeClient().Get("/dashboard");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 401);
  EXPECT_NE(page->body.find("name=\"password\""), std::string::npos) << "the sign-in form instead of the dashboard";
  // The request token belongs to a session, so the sign-in form must not carry one.
  EXPECT_EQ(page->body.find("dashboard-token"), std::string::npos);

  // No cookie and no X-Dashboard-Token are sent. A browser attaches cookies by itself but not a
  // bearer header, so this route does not need the extra token.
  const auto script = server_->MakeClient().Post("/dashboard/api/config", Bearer(OPERATOR_PASSWORD),
                                                 ReorderedConfig(before).dump(), "application/json");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->status, 200) << "a script with the password needs no session: " << script->body;
}

TEST_F(DashboardAccessTest, ASignedInBrowserChangesTheConfigurationOnlyFromTheDashboardsOwnPage) {
  const BrowserSession session = SignIn();
  // Without a real token the cases below would be refused for the wrong reason and still pass, so
  // a failed sign-in ends the test here.
  ASSERT_FALSE(session.requestToken.empty());
  const nlohmann::json before = GameConfiguration();
  const nlohmann::json changed = ReorderedConfig(before);

  const auto reading = server_->MakeClient().Get("/dashboard/api/funnel", {{"Cookie", session.cookie}});
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->status, 200);

  // Every case has a valid cookie, and the last three have the right token as well, so only the
  // one added header can cause the refusal. The status is 403 rather than 401 because the session
  // itself is valid.
  const std::vector<std::pair<const char*, httplib::Headers>> crossSite = {
      {"no request token", {{"Cookie", session.cookie}}},
      {"another session's token", {{"Cookie", session.cookie}, {"X-Dashboard-Token", std::string(64, 'a')}}},
      {"another site's origin",
       {{"Cookie", session.cookie}, {"X-Dashboard-Token", session.requestToken}, {"Origin", "http://evil.example"}}},
      {"an opaque origin",
       {{"Cookie", session.cookie}, {"X-Dashboard-Token", session.requestToken}, {"Origin", "null"}}},
      {"marked cross-site by the browser",
       {{"Cookie", session.cookie}, {"X-Dashboard-Token", session.requestToken}, {"Sec-Fetch-Site", "cross-site"}}},
  };
  for (const auto& [what, headers] : crossSite) {
    const auto answer = PostConfig(changed, headers);
    ASSERT_TRUE(answer) << what;
    EXPECT_EQ(answer->status, 403) << what;
  }
  EXPECT_EQ(GameConfiguration(), before) << "no refused request changed anything";

  // The same document that was refused five times is now accepted, which shows that the headers
  // decided and not the content. No Origin is sent here, so its absence alone must not block a
  // change.
  const auto saved = PostConfig(
      changed,
      {{"Cookie", session.cookie}, {"X-Dashboard-Token", session.requestToken}, {"Sec-Fetch-Site", "same-origin"}});
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->status, 200) << saved->body;
  EXPECT_EQ(GameConfiguration(), changed);
}

TEST_F(DashboardAccessTest, TheSessionCookieIsHiddenFromScriptsAndFromOtherSitesAndEndsAtSignOut) {
  // Uses SignInWith because SignIn cuts off the very attributes that are checked here.
  const auto answer = SignInWith(OPERATOR_PASSWORD);
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 303);
  EXPECT_EQ(answer->get_header_value("Location"), "/dashboard");
  const std::string cookie = answer->get_header_value("Set-Cookie");
  // HttpOnly keeps the cookie from page scripts, SameSite=Strict from requests that other sites
  // start, and the path from the endpoints the game uses.
  for (const char* attribute : {"HttpOnly", "SameSite=Strict", "Path=/dashboard"}) {
    EXPECT_NE(cookie.find(attribute), std::string::npos) << cookie;
  }

  const BrowserSession session = SignIn();
  const auto signOut = server_->MakeClient().Post(
      "/dashboard/logout", {{"Cookie", session.cookie}, {"X-Dashboard-Token", session.requestToken}}, "", "text/plain");
  ASSERT_TRUE(signOut);
  EXPECT_EQ(signOut->status, 204);
  // Sends the old cookie again by hand. Telling the browser to delete it would not be enough to
  // pass: the server itself has to have ended the session.
  const auto after = server_->MakeClient().Get("/dashboard/api/config", {{"Cookie", session.cookie}});
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 401) << "the session is gone";
}

TEST_F(DashboardAccessTest, WrongPasswordsAreRefusedAndSoonSlowedDown) {
  // The right password from a foreign origin gets 403. This try must not count towards the limit:
  // if it did, the tenth wrong password below would be the eleventh try and get 429 instead of
  // 401.
  const auto crossSite = SignInWith(OPERATOR_PASSWORD, {{"Origin", "http://evil.example"}});
  ASSERT_TRUE(crossSite);
  EXPECT_EQ(crossSite->status, 403) << "a sign-in form posted from another site";
  for (std::size_t i = 0; i < 10; ++i) {
    // Even rounds send a plain wrong guess, odd rounds the right password with a space at its end.
    // Dropping the newline of the password file must not turn into trimming what the user typed.
    const auto wrong = SignInWith(i % 2 == 0 ? "guess" : std::string(OPERATOR_PASSWORD) + " ");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->status, 401);
    EXPECT_NE(wrong->body.find("Wrong password."), std::string::npos);
    EXPECT_TRUE(wrong->get_header_value("Set-Cookie").empty());
  }
  // The limit has to apply before the password can let anyone in, so even the right one gets 429
  // and no session.
  const auto throttled = SignInWith(OPERATOR_PASSWORD);
  ASSERT_TRUE(throttled);
  EXPECT_EQ(throttled->status, 429) << "ten tries a minute, the right password included";
}

TEST_F(DashboardAccessTest, AMalformedChangeIsRefusedWithItsProblemsAndTheGameKeepsItsConfiguration) {
  const nlohmann::json before = GameConfiguration();
  nlohmann::json broken = before;
  // Two strings in braces become a JSON array here, not an object with one member. The first level
  // is real and the second is not, so this line adds exactly one problem.
  broken["levelsData"] = {"PinPull_1", "NoSuchLevel_7"};
  // A second, unrelated problem: the answer has to list both, so the check may not stop at the
  // first one it finds.
  broken["adsFrequencyDef"]["WaitingTime"] = -10;
  const auto refused = PostConfig(broken, Bearer(OPERATOR_PASSWORD));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  const auto answer = nlohmann::json::parse(refused->body);
  EXPECT_NE(answer.at("error").get<std::string>().find("not saved"), std::string::npos);
  EXPECT_EQ(answer.at("problems").size(), 2u) << refused->body;
  // Posted directly, since PostConfig serializes a JSON value and so cannot send text that does
  // not parse.
  const auto notJson =
      server_->MakeClient().Post("/dashboard/api/config", Bearer(OPERATOR_PASSWORD), "{levels", "application/json");
  ASSERT_TRUE(notJson);
  EXPECT_EQ(notJson->status, 400);
  EXPECT_EQ(GameConfiguration(), before);

  // The history, and a rollback through the API, put the first document back.
  ASSERT_EQ(PostConfig(ReorderedConfig(before), Bearer(OPERATOR_PASSWORD))->status, 200);
  const auto config = server_->MakeClient().Get("/dashboard/api/config", Bearer(OPERATOR_PASSWORD));
  ASSERT_TRUE(config);
  const auto history = nlohmann::json::parse(config->body).at("history");
  // One save leaves two entries, because the document that was there before is kept as well. The
  // newest comes first, so history[1] is the original, and the two refused changes above have left
  // no entry.
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[1].at("origin"), "as found");
  const auto rollback =
      server_->MakeClient().Post("/dashboard/api/config/rollback", Bearer(OPERATOR_PASSWORD),
                                 nlohmann::json{{"version", history[1].at("version")}}.dump(), "application/json");
  ASSERT_TRUE(rollback);
  EXPECT_EQ(rollback->status, 200) << rollback->body;
  EXPECT_EQ(GameConfiguration(), before);
}

TEST_F(DashboardAccessTest, TheFiguresComeFromTheEventsTheGameSent) {
  // The funnel groups events by their value, which holds the level name, so the placeholder values
  // of the helper are replaced. PinPull_1 gets one attempt and one completion, RoadCross_1 an
  // attempt only.
  auto batch = TrackingMessageBody({"level_attempts_1", "completed_level_1", "level_attempts_2"});
  batch["subMessages"][0]["value"] = "PinPull_1";
  batch["subMessages"][1]["value"] = "PinPull_1";
  batch["subMessages"][2]["value"] = "RoadCross_1";
  ASSERT_EQ(Post(GameInfo().trackingEventAPI, batch)->status, 204);

  // The helper stamps its events from 1700000000000 ms on, which is 2023-11-14 22:13:20 UTC. The
  // same day at both ends covers that whole day.
  const auto funnel =
      server_->MakeClient().Get("/dashboard/api/funnel?from=2023-11-14&to=2023-11-14", Bearer(OPERATOR_PASSWORD));
  ASSERT_TRUE(funnel);
  ASSERT_EQ(funnel->status, 200) << funnel->body;
  const auto levels = nlohmann::json::parse(funnel->body).at("levels");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].at("level"), "PinPull_1");
  // One completion out of one attempt gives 1.0. RoadCross_1 has none out of one, so its rate is
  // 0.0 and one player counts as stopped there.
  EXPECT_EQ(levels[0].at("completionRate"), 1.0);
  EXPECT_EQ(levels[1].at("stopped"), 1);
  EXPECT_TRUE(levels[1].at("completionRate") == 0.0);

  // This range starts less than two hours after the events, so a day boundary taken in another
  // time zone could wrongly include them.
  const auto otherDay =
      server_->MakeClient().Get("/dashboard/api/funnel?from=2023-11-15&to=2023-11-20", Bearer(OPERATOR_PASSWORD));
  ASSERT_TRUE(otherDay);
  EXPECT_TRUE(nlohmann::json::parse(otherDay->body).at("levels").empty());

  const auto badRange =
      server_->MakeClient().Get("/dashboard/api/activity?from=2023-11-20&to=2023-11-14", Bearer(OPERATOR_PASSWORD));
  ASSERT_TRUE(badRange);
  EXPECT_EQ(badRange->status, 400);
  EXPECT_NE(badRange->body.find("ends before it starts"), std::string::npos);

  // Campaigns of the content's promotions show by name, with or without figures.
  const auto promotions = server_->MakeClient().Get("/dashboard/api/promotions", Bearer(OPERATOR_PASSWORD));
  ASSERT_TRUE(promotions);
  const auto campaigns = nlohmann::json::parse(promotions->body).at("campaigns");
  ASSERT_FALSE(campaigns.empty());
  EXPECT_TRUE(campaigns[0].at("name").is_string());
}

// Built on the base fixture on purpose: its server gets no password file. With a password set, the
// same token is refused, as the first dashboard test checks.
TEST_F(DevServerTest, WithoutAnOperatorPasswordTheBackendsTokenOpensTheDashboard) {
  httplib::Client client = server_->MakeClient();
  const auto withToken = client.Get("/dashboard/api/config", {{"Authorization", "Bearer " + GameInfo().token}});
  ASSERT_TRUE(withToken);
  EXPECT_EQ(withToken->status, 200);
  const auto without = client.Get("/dashboard/api/config");
  ASSERT_TRUE(without);
  EXPECT_EQ(without->status, 401);
}

}  // namespace
