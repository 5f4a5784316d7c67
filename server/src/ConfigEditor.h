#pragma once

#include "engine/core/Expected.h"
#include "server/src/Database.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ostrak::devserver {

class Content;

// What a save or a rollback came to: the new version, or the problems that refused it (the
// configuration then stays as it was).
struct ConfigChange {
  std::optional<std::int64_t> version;
  std::vector<std::string> problems;
};

// The dashboard's editor of the configuration document the backend serves. A change is checked
// against the build's levels, written over the document atomically (the game never downloads half
// of one) and kept as a numbered version in the database, so any earlier one can be put back.
// The first change also keeps the document it replaces, as version "as found".
class ConfigEditor {
 public:
  ConfigEditor(const Content& content, Database& database, std::filesystem::path buildSettingsFile);

  std::vector<std::string> KnownLevels() const;

  // The document as it is served now, or why there is none (missing, unreadable, no JSON object).
  engine::Expected<nlohmann::json> Current() const;

  ConfigChange Save(const nlohmann::json& document);
  ConfigChange Rollback(std::int64_t version);

  std::vector<ConfigVersion> History(std::size_t limit) const;

 private:
  ConfigChange Publish(const nlohmann::json& document, const std::string& origin);
  std::filesystem::path DocumentPath() const;

  const Content& content_;
  Database& database_;
  std::filesystem::path buildSettingsFile_;
  std::mutex saving_;
};

}  // namespace ostrak::devserver
