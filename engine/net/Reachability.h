#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

// What the machine says about one network interface.
struct NetworkInterfaceState {
  std::string name;
  bool up = false;
  bool running = false;
  bool loopback = false;
  bool hasRoutableAddress = false;  // an IPv4 or IPv6 address that is not link-local
};

// Whether the device has a network, from the machine's interfaces. This says nothing about
// whether a given server answers; callers use it, as on a phone, to skip requests that cannot work.
//
// Overrides are process-wide: SetForcedOffline is what the --offline flag sets, and it also makes
// every http(s) request fail with a ConnectionError (file:// reads still work) so that an offline
// run really sends nothing. SetForcedReachability lets tests pretend either way.
class Reachability {
 public:
  Reachability() = delete;

  static NetworkReachability Current();

  static void SetForcedOffline(bool offline);
  static bool IsForcedOffline();
  // std::nullopt goes back to the machine's state. Forced offline still wins over this.
  static void SetForcedReachability(std::optional<NetworkReachability> reachability);
  // True when an override, not the machine, says there is no network.
  static bool IsForcedNotReachable();

  static std::vector<NetworkInterfaceState> ListInterfaces();
  // An interface counts when it is up, running, not the loopback and has a routable address.
  // A local-area interface wins over a cellular one (wwan, rmnet, ccmni, ppp).
  static NetworkReachability FromInterfaces(std::span<const NetworkInterfaceState> interfaces);
};

}  // namespace engine
