#include "host/network_interfaces.h"

#include <algorithm>
#include <string_view>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/ascii.h"

namespace host {
namespace {

/// Every interface that is up has a link-local address, whether or not it leads anywhere.
bool LeadsSomewhere(const sockaddr* address) {
  if (address == nullptr) return false;
  if (address->sa_family != AF_INET6) return address->sa_family == AF_INET;
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

NetworkReachability ReachabilityOf(const ifaddrs& entry) {
  const bool isConnected = (entry.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  if (!isConnected || !LeadsSomewhere(entry.ifa_addr)) return NetworkReachability::NotReachable;
  const bool isModem = std::string_view(entry.ifa_name).starts_with("ww");
  return isModem ? NetworkReachability::CarrierDataNetwork : NetworkReachability::LocalAreaNetwork;
}

}  // namespace

NetworkReachability ReachabilityOfInterfaces() {
  ifaddrs* first = nullptr;
  // When the system does not tell, a request will.
  if (getifaddrs(&first) != 0) return NetworkReachability::LocalAreaNetwork;
  NetworkReachability best = NetworkReachability::NotReachable;
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    best = std::max(best, ReachabilityOf(*entry));
  }
  freeifaddrs(first);
  return best;
}

bool IsLoopback(const std::string& hostName) {
  in_addr address{};
  if (inet_pton(AF_INET, hostName.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24U == IN_LOOPBACKNET;
  return hostName == "[::1]" || EqualsIgnoringCase(hostName, "localhost");
}

}  // namespace host
