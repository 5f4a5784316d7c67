/*
 * Gives each server test a running server of its own, request bodies shaped like the game's, and
 * direct access to the server's files. SetUp creates a temporary directory, copies the content
 * into it and starts the server; TearDown stops the server and then deletes the directory. Post
 * and Get go through HTTP, while QueryDatabase and WriteContentFile work on the files behind the
 * server's back. Both directories last until TearDown, so a test can stop the server and start
 * another on the same data.
 */
#include "server/DevServerFixture.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <stdlib.h>

namespace {

// A file that cannot be opened yields an empty string, which the JSON parser then rejects with an
// exception.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

// Read once, on the first call, from the game's own asset, so the tests use the same paths and
// token as the game. The values fill the struct by position, so their order has to match its
// fields.
const GameInfoSettings& GameInfo() {
  static const GameInfoSettings settings = [] {
    const auto asset = nlohmann::json::parse(ReadFile(std::filesystem::path(OSTRAK_ASSETS_DIR) / "Data/GameInfo.json"));
    const auto& fields = asset.at("fields");
    return GameInfoSettings{fields.at("ostrakToken"), fields.at("remoteConfigAPI"), fields.at("trackingEventAPI"),
                            fields.at("playerAuthAPI")};
  }();
  return settings;
}

// ordered_json sends the members in the order written here; plain nlohmann::json would sort them
// by name.
nlohmann::ordered_json AuthenInfoBody(const std::string& developerDeviceId, const std::string& ostrakUid) {
  return {{"advertisingId", "38400000-8cf0-11bd-b23e-10b96e40000d"},
          {"developerDeviceId", developerDeviceId},
          {"bundleId", "com.ostrak.puzzles"},
          {"platform", "Android"},
          {"country", "DE"},
          {"device", "Pixel 7"},
          {"osVersion", "Android OS 14 / API-34"},
          {"ostrakUid", ostrakUid},
          {"socialId", ""}};
}

nlohmann::ordered_json RemoteConfigRequestBody() {
  return {{"bundleId", "com.ostrak.puzzles"}, {"ostrakUid", "player-1"}, {"platform", "Android"}, {"buildNumber", 1}};
}

nlohmann::ordered_json VersionDataBody() { return {{"bundleId", "com.ostrak.puzzles"}, {"platform", "android"}}; }

// Adds one event per name, with values and times that tell them apart: index 2 gets "value-2" and
// 1700000000002. The dashboard test queries the day of this base time, so changing it means
// changing that test too.
nlohmann::ordered_json TrackingMessageBody(const std::vector<std::string>& eventNames) {
  // Created as an array explicitly, so that an empty list of names is sent as [] and not as null.
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < eventNames.size(); ++i) {
    events.push_back({{"eventName", eventNames[i]},
                      {"value", "value-" + std::to_string(i)},
                      {"timeInMs", 1700000000000LL + static_cast<long long>(i)},
                      {"id", "6f1c2a8e-0d4b-4b6e-9a3c-2f7d5e8b1a90"},
                      {"cfgId", "dev-config-1"},
                      {"appVersion", "1.0.0-1"}});
  }
  return {{"bundleId", "com.ostrak.puzzles"},
          {"country", "DE"},
          {"device", "Pixel 7"},
          {"platform", "Android"},
          {"ostrakUid", "player-1"},
          {"osVersion", "Android OS 14 / API-34"},
          {"ostrakSdkVersion", "0.1.4"},
          {"subMessages", events}};
}

nlohmann::ordered_json CrossPromoRequestBody(const std::string& bundleId) {
  return {{"ostrakUid", "player-1"}, {"platform", "Android"}, {"bundleId", bundleId}};
}

nlohmann::ordered_json PushRegisterBody(const std::string& token) {
  return {{"token", token},
          {"platform", "FCM"},
          {"ostrakUid", "player-1"},
          {"bundleId", "com.ostrak.puzzles"},
          {"country", "DE"}};
}

void DevServerTest::SetUp() {
  std::string pattern = (std::filesystem::path(testing::TempDir()) / "ostrak-devserver-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable buffer, and pattern holds
  // the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  root_ = pattern;
  dataDir_ = root_ / "data";
  contentDir_ = root_ / "content";
  // Tests edit this copy, so the content in the build directory stays the same for the next test.
  std::filesystem::copy(std::filesystem::path(OSTRAK_BINARY_DIR) / "server-content", contentDir_,
                        std::filesystem::copy_options::recursive);
  StartServer();
}

void DevServerTest::TearDown() {
  StopServer();
  // With an error code, remove_all reports a failed cleanup there instead of throwing out of
  // TearDown.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void DevServerTest::StartServer() { server_ = std::make_unique<DevServerProcess>(dataDir_, contentDir_); }

void DevServerTest::StopServer() {
  // Does nothing without a server, so a test may stop it early and TearDown can still call this.
  if (server_) {
    EXPECT_EQ(server_->Stop(), 0) << "the server should end cleanly on SIGTERM";
    server_.reset();
  }
}

// Takes the path without its leading slash, unlike Get. An empty token sends no header at all, not
// an empty one.
httplib::Result DevServerTest::Post(const std::string& path, const std::string& body, const std::string& token) {
  httplib::Headers headers;
  if (!token.empty()) {
    headers.emplace("Ostrak-Token", token);
  }
  return server_->MakeClient().Post(("/" + path).c_str(), headers, body, "application/json");
}

httplib::Result DevServerTest::Post(const std::string& path, const nlohmann::ordered_json& body) {
  return Post(path, body.dump(), GameInfo().token);
}

httplib::Result DevServerTest::Get(const std::string& pathAndQuery) {
  httplib::Client client = server_->MakeClient();
  client.set_url_encode(false);  // tests send their paths byte for byte
  return client.Get(pathAndQuery.c_str());
}

std::string DevServerTest::IssueId(const std::string& developerDeviceId, const std::string& ostrakUid) {
  const auto result = Post(GameInfo().playerAuthAPI, AuthenInfoBody(developerDeviceId, ostrakUid));
  if (!result || result->status != 200) {
    ADD_FAILURE() << "identity request failed";
    return {};
  }
  // The game drops braces and quotes, splits at ':' and takes the second piece.
  std::string stripped = result->body;
  // {"ostrakuid":"abc"} turns into ostrakuid:abc, and the part behind the colon, abc, is the id.
  std::erase_if(stripped, [](char c) { return c == '{' || c == '}' || c == '"'; });
  const std::size_t colon = stripped.find(':');
  EXPECT_EQ(stripped.substr(0, colon), "ostrakuid");
  EXPECT_EQ(stripped.find(':', colon + 1), std::string::npos) << "a second ':' would cut the id short";
  return stripped.substr(colon + 1);
}

std::vector<std::vector<std::string>> DevServerTest::QueryDatabase(const std::string& sql) const {
  sqlite3* db = nullptr;
  const std::string file = (dataDir_ / "ostrak-devserver.sqlite3").string();
  // Opened read-only, so a query can neither change the server's data nor create a missing
  // database.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails, and it has to be closed as well.
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + file);
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before the connection closes.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_close(db);
    throw std::runtime_error("bad query: " + message);
  }
  std::vector<std::vector<std::string>> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = sqlite3_column_text(statement, column);
      // Every value comes back as text: a count of 0 is "0", and NULL cannot be told from an empty
      // string.
      row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
  }
  // The statement has to go first, as sqlite3_close refuses to close a connection that still has
  // one.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Replaces the whole file and closes it on return, so the next request can read the full text.
// Binary mode keeps the bytes as given, which matters where a test compares them with the served
// body.
void DevServerTest::WriteContentFile(const std::string& relativePath, const std::string& text) const {
  std::ofstream file(contentDir_ / relativePath, std::ios::binary | std::ios::trunc);
  file << text;
}
