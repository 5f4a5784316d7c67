#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace ostrak::devserver {

// What is wrong with a configuration document the dashboard is asked to save, as sentences an
// operator can act on; empty when the game can take it. knownLevels are the build's levels.
// Checked: every member of the game's GameConfig record is there with its type and nothing else
// is; the level list is not empty and names each level of the build at most once; thresholds and
// ad timings are not negative and fit the game's 32-bit fields; the debug code can be tapped in
// Morse (letters a-z and digits, or empty for none).
std::vector<std::string> ConfigProblems(const nlohmann::json& document, const std::vector<std::string>& knownLevels);

// The document with its members in the order of the game's record, as the configuration file
// keeps them. Only for a document without problems.
nlohmann::ordered_json CanonicalConfig(const nlohmann::json& document);

}  // namespace ostrak::devserver
