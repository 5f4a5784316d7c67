#pragma once
// Stand-in of the package manager's answer to "is this application installed" (on the phone: a
// launch intent exists for the package). A desktop runs none of the store's applications but the
// game itself; tests and tools install others to see what the game does with them.
#include <string>

namespace Platform {

class InstalledApps {
 public:
  InstalledApps() = delete;

  // False for an empty or unknown package name.
  static bool IsInstalled(const std::string& packageName);
  static void Install(const std::string& packageName);
  static void Uninstall(const std::string& packageName);
  // Only the game itself is installed.
  static void Reset();
};

}  // namespace Platform
