/*
 * Loads the build's settings asset, lays an optional override file over it and builds backend
 * addresses from the result. LoadForRun drives the chain: it loads the asset,
 * ApplyOverridesFromFile then reads the file's text, and ApplyOverrides checks and merges it. A
 * failure comes back as a reason, with the file name and the option put in front on the way up.
 */
#include "sdk/GameInfo.h"

#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonParse.h"
#include "engine/core/TypeRegistration.h"
#include "sdk/Utils.h"

namespace Ostrak {

// These names are the keys ApplyOverrides accepts, so a field left out here cannot be overridden.
OSTRAK_REGISTER(GameInfo, "GameInfo") {
  type.Base<engine::Asset>();
  type.Field("apiURL", &GameInfo::apiURL);
  type.Field("remoteConfigAPI", &GameInfo::remoteConfigAPI);
  type.Field("trackingEventAPI", &GameInfo::trackingEventAPI);
  type.Field("playerAuthAPI", &GameInfo::playerAuthAPI);
  type.Field("ostrakToken", &GameInfo::ostrakToken);
  type.Field("buildNumber", &GameInfo::buildNumber);
  type.Field("buildVersion", &GameInfo::buildVersion);
  type.Field("attributionAPIKey", &GameInfo::attributionAPIKey);
  type.Field("adInsightsAppKey", &GameInfo::adInsightsAppKey);
  type.Field("pushServiceCode", &GameInfo::pushServiceCode);
}

// Decodes the base on every call and adds no separator, so path should start without a slash.
std::string GameInfo::APIAddress(std::string_view path) const {
  return Utils::DecodeBase64(apiURL) + std::string(path);
}

engine::Status GameInfo::ApplyOverrides(std::string_view jsonText) {
  using engine::Status;
  const auto parsed = engine::ParseJson(jsonText);
  if (!parsed) return Status::Fail(parsed.error());
  const engine::Json& overrides = *parsed;
  if (!overrides.is_object()) return Status::Fail("expected a JSON object of GameInfo members");
  const engine::TypeInfo& type = StaticType();
  for (const auto& member : overrides.items()) {
    bool known = false;
    // known is or-ed so that fields visited later do not erase an earlier match.
    type.ForEachField(static_cast<const void*>(this), [&](const engine::FieldInfo& field, const void*) {
      known = known || field.name == member.key();
    });
    if (!known) return Status::Fail("unknown GameInfo member \"" + member.key() + "\"");
  }
  // Read into a scratch copy first, so a bad value leaves this asset as it was.
  engine::PlainContext context;
  engine::Json current = engine::Json::object();
  // Starting from the current values keeps the settings the override does not name: with only
  // buildNumber given, the other nine stay.
  engine::WriteRecordFields(type, this, current, context);
  current.update(overrides);
  GameInfo scratch;
  try {
    engine::ReadRecordFields(type, &scratch, current, context);
  } catch (const engine::FieldError& error) {
    return Status::Fail(error.what());
  }
  // Reads the same JSON that scratch has just accepted, which is why it stands outside the try.
  engine::ReadRecordFields(type, this, current, context);
  return Status::Ok();
}

engine::Status GameInfo::ApplyOverridesFromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return engine::Status::Fail("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  if (const engine::Status applied = ApplyOverrides(text.str()); !applied)
    return engine::Status::Fail(file.string() + ": " + applied.error());
  return engine::Status::Ok();
}

engine::Expected<std::shared_ptr<GameInfo>> GameInfo::LoadForRun() {
  using Loaded = engine::Expected<std::shared_ptr<GameInfo>>;
  auto loaded = engine::Assets::TryLoad(ASSET_PATH);
  if (!loaded) return Loaded::Fail(loaded.error());
  auto info = std::dynamic_pointer_cast<GameInfo>(*loaded);
  if (!info) return Loaded::Fail(std::string(ASSET_PATH) + " is no GameInfo");
  const std::string& overrideFile = engine::Application::commandLine().gameInfoFile;
  // An empty path skips the overrides and leaves the asset's own values.
  if (!overrideFile.empty()) {
    if (const engine::Status applied = info->ApplyOverridesFromFile(overrideFile); !applied)
      return Loaded::Fail("--game-info " + applied.error());
  }
  return Loaded::Ok(std::move(info));
}

}  // namespace Ostrak
