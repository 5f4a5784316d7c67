/*
 * Checks an address, turns it into the form a desktop can open, records it and, unless only
 * recording, starts a child process to open it. OpenURL takes its verdict from DesktopAddress,
 * where an empty result means refusal. The list of accepted addresses and the recording mode sit
 * in one process-wide state behind a mutex.
 */
#include "platform/ads/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

extern char** environ;

namespace Platform {
namespace {

constexpr std::string_view STORE_PREFIX = "market://details";
constexpr std::string_view STORE_WEB_PAGE = "https://play.google.com/store/apps/details";

struct OpenerState {
  std::mutex mutex;
  std::vector<std::string> opened;
  std::optional<bool> recordOnly;  // unset: record only when headless
};

OpenerState& SharedOpenerState() {
  static OpenerState state;
  return state;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The cast matters where char is signed: bytes of 0x80 and up would otherwise be negative and be
// refused as control characters.
bool IsPlainAddress(std::string_view address) {
  if (address.empty() || address.size() > UrlOpener::MAX_ADDRESS_LENGTH) return false;
  for (const char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

void LaunchDesktopOpener(const std::string& address) {
  const char* argv[] = {"xdg-open", address.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    engine::LogSink::Write(engine::LogSeverity::Error, "[UrlOpener] cannot start xdg-open for " + address);
    return;
  }
  // xdg-open hands the address on and ends; reap it without holding up the frame.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

std::string UrlOpener::DesktopAddress(const std::string& address) {
  if (!IsPlainAddress(address)) return "";
  // Only the prefix is swapped, so whatever follows it, such as "?id=game", is carried over
  // unchanged.
  if (StartsWith(address, STORE_PREFIX)) return std::string(STORE_WEB_PAGE) + address.substr(STORE_PREFIX.size());
  if (StartsWith(address, "https://") || StartsWith(address, "http://")) return address;
  return "";
}

bool UrlOpener::OpenURL(const std::string& address) {
  const std::string desktopAddress = DesktopAddress(address);
  if (desktopAddress.empty()) {
    // A refused address can be of any length, so the log gets at most its first 200 bytes.
    engine::LogSink::Write(engine::LogSeverity::Error,
                           "[UrlOpener] refused to open \"" + address.substr(0, 200) + "\"");
    return false;
  }
  bool recordOnly = true;
  {
    const std::lock_guard lock(SharedOpenerState().mutex);
    // The list keeps the address as the caller gave it, so a market address is not recorded in its
    // web form.
    SharedOpenerState().opened.push_back(address);
    recordOnly = SharedOpenerState().recordOnly.value_or(engine::Application::isHeadless());
  }
  engine::LogSink::Write(engine::LogSeverity::Info, "[UrlOpener] open " + address);
  if (!recordOnly) LaunchDesktopOpener(desktopAddress);
  return true;
}

const std::vector<std::string>& UrlOpener::OpenedAddresses() { return SharedOpenerState().opened; }

void UrlOpener::SetRecordOnly(bool recordOnly) {
  const std::lock_guard lock(SharedOpenerState().mutex);
  SharedOpenerState().recordOnly = recordOnly;
}

void UrlOpener::Reset() {
  const std::lock_guard lock(SharedOpenerState().mutex);
  SharedOpenerState().opened.clear();
  // True rather than unset, so the headless check no longer decides after a reset.
  SharedOpenerState().recordOnly = true;
}

}  // namespace Platform
