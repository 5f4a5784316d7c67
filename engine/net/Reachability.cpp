/*
 * Finds out what network there is by asking the overrides first and the machine last. Current
 * looks at forced offline, then at the forced reachability, and only then lists the interfaces and
 * lets FromInterfaces choose among them. The two overrides are separate atomics, so clearing one
 * leaves the other in force.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <string_view>

namespace engine {
namespace {

// Lies outside the values of NetworkReachability, which start at 0, so one atomic int can hold
// either a forced state or none.
constexpr int NO_OVERRIDE = -1;

std::atomic<bool> forcedOffline{false};
std::atomic<int> forcedReachability{NO_OVERRIDE};

// Compares only the start, since interface names usually end in a number: rmnet0 matches, wlan0
// does not.
bool IsCellularName(std::string_view name) {
  constexpr std::array<std::string_view, 4> prefixes = {"wwan", "rmnet", "ccmni", "ppp"};
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](std::string_view prefix) { return name.starts_with(prefix); });
}

bool IsRoutable(const sockaddr* address) {
  // getifaddrs may list an interface without an address.
  if (address == nullptr) {
    return false;
  }
  if (address->sa_family == AF_INET) {
    // ntohl brings the first octet to the top byte whatever the machine's byte order, so the masks
    // can test it: 0x7F000001 is loopback, and anything starting with 0xA9FE is link-local.
    const auto ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    const bool loopback = (ip & 0xFF000000u) == 0x7F000000u;
    const bool linkLocal = (ip & 0xFFFF0000u) == 0xA9FE0000u;
    return !loopback && !linkLocal;
  }
  if (address->sa_family == AF_INET6) {
    const auto& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip);
  }
  // Other families, such as link-layer entries, do not count as a network address.
  return false;
}

}  // namespace

NetworkReachability Reachability::Current() {
  if (forcedOffline.load()) {
    return NetworkReachability::NotReachable;
  }
  if (const int forced = forcedReachability.load(); forced != NO_OVERRIDE) {
    return static_cast<NetworkReachability>(forced);
  }
  const auto interfaces = ListInterfaces();
  return FromInterfaces(interfaces);
}

void Reachability::SetForcedOffline(bool offline) { forcedOffline.store(offline); }

bool Reachability::IsForcedOffline() { return forcedOffline.load(); }

void Reachability::SetForcedReachability(std::optional<NetworkReachability> reachability) {
  forcedReachability.store(reachability ? static_cast<int>(*reachability) : NO_OVERRIDE);
}

bool Reachability::IsForcedNotReachable() {
  return forcedOffline.load() || forcedReachability.load() == static_cast<int>(NetworkReachability::NotReachable);
}

std::vector<NetworkInterfaceState> Reachability::ListInterfaces() {
  std::vector<NetworkInterfaceState> interfaces;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    return interfaces;  // the machine will not say; report no network rather than guess
  }
  // getifaddrs lists an interface once per address; fold the entries by name.
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    // This view points into the list, so the name is copied into a std::string when it is stored,
    // before freeifaddrs releases the memory.
    const std::string_view name = entry->ifa_name != nullptr ? entry->ifa_name : "";
    auto found =
        std::find_if(interfaces.begin(), interfaces.end(), [&](const auto& known) { return known.name == name; });
    if (found == interfaces.end()) {
      found = interfaces.insert(interfaces.end(), NetworkInterfaceState{std::string(name)});
    }
    // Flags and addresses are or-ed over an interface's entries, so one routable IPv4 address is
    // enough even if its other entries are link-local.
    found->up = found->up || (entry->ifa_flags & IFF_UP) != 0;
    found->running = found->running || (entry->ifa_flags & IFF_RUNNING) != 0;
    found->loopback = found->loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
    found->hasRoutableAddress = found->hasRoutableAddress || IsRoutable(entry->ifa_addr);
  }
  freeifaddrs(list);
  return interfaces;
}

NetworkReachability Reachability::FromInterfaces(std::span<const NetworkInterfaceState> interfaces) {
  NetworkReachability best = NetworkReachability::NotReachable;
  for (const auto& candidate : interfaces) {
    if (!candidate.up || !candidate.running || candidate.loopback || !candidate.hasRoutableAddress) {
      continue;
    }
    // A local-area interface settles the answer at once, while a cellular one is only remembered
    // in case a better one follows. Usable rmnet0 and wlan0 give the local-area result in either
    // order, and an empty list gives NotReachable.
    if (!IsCellularName(candidate.name)) {
      return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    best = NetworkReachability::ReachableViaCarrierDataNetwork;
  }
  return best;
}

}  // namespace engine
