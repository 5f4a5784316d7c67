#pragma once
// The static description of this build and of the maker's backend: a data asset
// ("Data/GameInfo.json") whose values are settings of the build. `--game-info FILE` replaces any
// of them for one run (another backend, port or token).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Expected.h"

namespace Ostrak {

class GameInfo : public engine::Asset {
  OSTRAK_OBJECT(GameInfo)

 public:
  static constexpr const char* ASSET_PATH = "Data/GameInfo.json";

  std::string apiURL;  // Base64 of the backend's base address, which ends in "/"
  std::string remoteConfigAPI;
  std::string trackingEventAPI;
  std::string playerAuthAPI;
  std::string ostrakToken;
  std::string buildNumber;  // a decimal integer
  std::string buildVersion;
  // Keys and codes of the outside services (the wrappers refuse to start them when empty).
  std::string attributionAPIKey;  // 32 upper-case letters and digits
  std::string adInsightsAppKey;   // a UUID
  std::string pushServiceCode;    // three letters naming the push service to the backend

  // The decoded backend address followed by path.
  std::string APIAddress(std::string_view path) const;

  // Replaces the settings named by a JSON object's members. All or nothing: an unknown member, a
  // value of the wrong type or malformed JSON changes nothing and fails with the reason.
  engine::Status ApplyOverrides(std::string_view jsonText);
  engine::Status ApplyOverridesFromFile(const std::filesystem::path& file);

  // The asset of this run: loaded from the assets root, with the members of the command line's
  // --game-info file applied; the reason there is none when either cannot be used.
  static engine::Expected<std::shared_ptr<GameInfo>> LoadForRun();
};

}  // namespace Ostrak
