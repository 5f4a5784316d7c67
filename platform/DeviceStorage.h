#pragma once
// What the stand-ins keep on the "device" between runs (the device id, the advertising id and its
// setting): small text files in the folder "device" of the persistent data folder, so a new data
// folder is a new device and the same folder is the same device across restarts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::DeviceStorage {

std::filesystem::path Folder();
// The file's text; none when it is missing or unreadable.
std::optional<std::string> Read(std::string_view name);
// Replaces the file atomically; throws std::system_error.
void Write(std::string_view name, std::string_view text);
// A random (version 4) UUID in its 36-character lower-case form.
std::string RandomUuid();

}  // namespace Platform::DeviceStorage
