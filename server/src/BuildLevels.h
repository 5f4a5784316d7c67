#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ostrak::devserver {

// The levels the build ships: the scene names of its BuildSettings.json ("Scenes/PinPull_1.json"
// is "PinPull_1"), the first scene, the boot scene, left out. Read again on every call, so a
// rebuilt game's list is seen without a restart. Throws ContentError when the file is missing or
// not of that shape.
std::vector<std::string> ReadBuildLevels(const std::filesystem::path& buildSettingsFile);

}  // namespace ostrak::devserver
