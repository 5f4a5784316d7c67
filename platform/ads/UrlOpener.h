#pragma once
// Opening an address with the platform: a web page in the browser, a store page in the store. The
// desktop has no store application, so a store address ("market://details?id=...") opens the
// store's web page. Window runs hand the address to the desktop (xdg-open); headless runs and
// tests only record it. Addresses often come from the network, so only web and store addresses
// are opened, and each goes to xdg-open as one argument, never through a shell.
#include <string>
#include <vector>

namespace Platform {

class UrlOpener {
 public:
  UrlOpener() = delete;

  static constexpr std::size_t MAX_ADDRESS_LENGTH = 4096;

  // Records the address and opens it unless only recording. False (and nothing opened) for an
  // address that is not an http, https or market address, is too long or holds blanks or
  // control characters.
  static bool OpenURL(const std::string& address);
  // What the desktop opens for an address: the store's web page for a market address, the
  // address itself otherwise; "" when it is refused.
  static std::string DesktopAddress(const std::string& address);

  // Every accepted address, in order.
  static const std::vector<std::string>& OpenedAddresses();
  // Tests record only, whatever the mode; false opens again in window runs.
  static void SetRecordOnly(bool recordOnly);
  // Nothing recorded; recording only (safe for tests until a window run asks otherwise).
  static void Reset();
};

}  // namespace Platform
