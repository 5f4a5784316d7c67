/*
 * Reads the build's settings as JSON and turns its scene paths into level names, throwing
 * ContentError at the first thing that does not fit.
 */
#include "server/src/BuildLevels.h"

#include "engine/core/JsonParse.h"
#include "server/src/Content.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace ostrak::devserver {

std::vector<std::string> ReadBuildLevels(const std::filesystem::path& buildSettingsFile) {
  std::ifstream file(buildSettingsFile, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (!file) {
    throw ContentError("cannot read the build's level list " + buildSettingsFile.string());
  }
  const auto settings = engine::ParseJson<nlohmann::json>(bytes.str());
  // The empty iterator is only a placeholder; the test below stops before comparing it when there
  // is no object.
  const auto scenes = settings && settings->is_object() ? settings->find("scenes") : nlohmann::json::const_iterator();
  if (!settings || !settings->is_object() || scenes == settings->end() || !scenes->is_array()) {
    throw ContentError(buildSettingsFile.string() + " needs {\"scenes\": [...]}");
  }
  std::vector<std::string> levels;
  // Entry 0 is skipped without a type check, and a list of one or no scenes gives no levels.
  for (std::size_t i = 1; i < scenes->size(); ++i) {
    if (!(*scenes)[i].is_string()) {
      throw ContentError(buildSettingsFile.string() + ": scene " + std::to_string(i) + " is not a path");
    }
    levels.push_back(std::filesystem::path((*scenes)[i].get<std::string>()).stem().string());
  }
  return levels;
}

}  // namespace ostrak::devserver
