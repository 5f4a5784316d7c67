/*
 * Answers installation queries from a process-wide set of package names, guarded by a mutex so
 * that calls may come from several threads.
 */
#include "platform/ads/InstalledApps.h"

#include <mutex>
#include <set>

#include "platform/DeviceFacts.h"

namespace Platform {
namespace {

struct Packages {
  std::mutex mutex;
  std::set<std::string> installed;
};

Packages& State() {
  static Packages packages;
  return packages;
}

}  // namespace

bool InstalledApps::IsInstalled(const std::string& packageName) {
  if (packageName.empty()) return false;
  // The game's own package is answered before the set is consulted, so neither Uninstall nor Reset
  // can make it disappear.
  if (packageName == DeviceFacts::PackageIdentifier()) return true;
  const std::lock_guard lock(State().mutex);
  return State().installed.contains(packageName);
}

void InstalledApps::Install(const std::string& packageName) {
  if (packageName.empty()) return;
  const std::lock_guard lock(State().mutex);
  State().installed.insert(packageName);
}

void InstalledApps::Uninstall(const std::string& packageName) {
  const std::lock_guard lock(State().mutex);
  State().installed.erase(packageName);
}

void InstalledApps::Reset() {
  const std::lock_guard lock(State().mutex);
  State().installed.clear();
}

}  // namespace Platform
