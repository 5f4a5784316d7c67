#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace ostrak::devserver {

// What the identity request says about a device.
struct DeviceDescription {
  std::string advertisingId;
  std::string developerDeviceId;
  std::string bundleId;
  std::string platform;
  std::string country;
  std::string device;
  std::string osVersion;
  std::string ostrakUid;  // the id the game already holds, "" on first contact
};

struct TrackedEvent {
  std::string eventName;
  std::string value;
  std::int64_t timeInMs = 0;
  std::string sessionId;
  std::string cfgId;
  std::string appVersion;
};

enum class TrackingChannel { GAME, XPROMO };

struct TrackingBatch {
  TrackingChannel channel = TrackingChannel::GAME;
  std::string bundleId;
  std::string country;
  std::string device;
  std::string platform;
  std::string ostrakUid;
  std::string osVersion;
  std::string sdkVersion;
  std::vector<TrackedEvent> events;
};

struct PushRegistration {
  std::string token;
  std::string platform;
  std::string ostrakUid;
  std::string bundleId;
  std::string country;
};

enum class PromoLinkKind { IMPRESSION, CLICK };

// One saved state of the configuration document, as the dashboard's history lists it.
struct ConfigVersion {
  std::int64_t version = 0;
  std::int64_t savedAtMs = 0;
  std::string origin;  // what made it: "as found", "edited", "rollback to version N"
  std::string document;
};

// The server's SQLite store. One connection shared by the request threads, serialised by a mutex:
// the traffic of a development backend is far below what that costs.
class Database {
 public:
  static constexpr const char* FILE_NAME = "ostrak-devserver.sqlite3";

  // Opens or creates FILE_NAME inside dataDir; throws DatabaseError when that fails.
  explicit Database(const std::filesystem::path& dataDir);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // The player's id: the one the device already holds when this server issued it, else the one
  // issued earlier to the same device of the same game, else a new one.
  std::string IssuePlayerId(const DeviceDescription& device);

  void StoreTrackingBatch(const TrackingBatch& batch);

  // A device keeps one registration per game and player; a new token replaces the old one.
  void StorePushRegistration(const PushRegistration& registration);

  void StorePromoLinkHit(PromoLinkKind kind, const std::string& campaignId, const std::string& ostrakUid);

  // Records document as the newest configuration version and runs publish inside the same
  // transaction: the version is kept only when publish returns, and it throws to undo it.
  // Returns the new version number.
  std::int64_t AddConfigVersion(const std::string& origin, const std::string& document,
                                const std::function<void()>& publish);
  std::int64_t ConfigVersionCount();
  // Newest first.
  std::vector<ConfigVersion> RecentConfigVersions(std::size_t limit);
  std::optional<ConfigVersion> FindConfigVersion(std::int64_t version);

  // Runs query on the connection under the store's lock, for the dashboard's aggregates.
  void Read(const std::function<void(sqlite3*)>& query);

 private:
  void CreateSchema();
  bool IsKnownPlayer(const std::string& ostrakUid);
  std::string FindPlayerByDevice(const DeviceDescription& device);
  void TouchPlayer(const std::string& ostrakUid, const DeviceDescription& device, std::int64_t now);
  void InsertPlayer(const std::string& ostrakUid, const DeviceDescription& device, std::int64_t now);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace ostrak::devserver
