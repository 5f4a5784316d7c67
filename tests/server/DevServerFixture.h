#pragma once

#include "server/DevServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The game's settings the server is built from, read from the game's own GameInfo asset.
struct GameInfoSettings {
  std::string token;
  std::string remoteConfigAPI;
  std::string trackingEventAPI;
  std::string playerAuthAPI;
};
const GameInfoSettings& GameInfo();

// Request bodies exactly as the game's records serialise them, for tests to vary.
nlohmann::ordered_json AuthenInfoBody(const std::string& developerDeviceId, const std::string& ostrakUid);
nlohmann::ordered_json RemoteConfigRequestBody();
nlohmann::ordered_json VersionDataBody();
nlohmann::ordered_json TrackingMessageBody(const std::vector<std::string>& eventNames);
nlohmann::ordered_json CrossPromoRequestBody(const std::string& bundleId);
nlohmann::ordered_json PushRegisterBody(const std::string& token);

// A fresh server per test, on its own data folder and its own copy of the sample content, so a
// test may edit the content and read the database without disturbing another.
class DevServerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void StartServer();
  void StopServer();

  httplib::Result Post(const std::string& path, const std::string& body, const std::string& token);
  httplib::Result Post(const std::string& path, const nlohmann::ordered_json& body);
  httplib::Result Get(const std::string& pathAndQuery);

  // The id of the identity answer, read the way the game reads it.
  std::string IssueId(const std::string& developerDeviceId, const std::string& ostrakUid = "");

  // Every row of a query on the server's database, columns as text.
  std::vector<std::vector<std::string>> QueryDatabase(const std::string& sql) const;

  void WriteContentFile(const std::string& relativePath, const std::string& text) const;

  std::filesystem::path root_;
  std::filesystem::path dataDir_;
  std::filesystem::path contentDir_;
  std::unique_ptr<DevServerProcess> server_;
};
