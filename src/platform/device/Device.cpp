/*
 * Answers from an override when one is set and otherwise asks the system afresh on each call,
 * caching nothing.
 */
#include "platform/device/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/sysinfo.h>

namespace ringroad {

int Device::systemMemorySize() {
  if (memoryOverride_) return *memoryOverride_;
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // totalram counts units of mem_unit bytes, so the product is taken in 64 bits before it is cut
  // down to megabytes.
  const unsigned long long bytes = static_cast<unsigned long long>(info.totalram) * info.mem_unit;
  return static_cast<int>(bytes / (1024 * 1024));
}

bool Device::IsNetworkReachable() {
  if (reachableOverride_) return *reachableOverride_;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  // One running interface with an IP address is enough, loopback aside; a local network without
  // internet counts too.
  for (ifaddrs* entry = interfaces; entry && !reachable; entry = entry->ifa_next) {
    if (!entry->ifa_addr) continue;
    const int family = entry->ifa_addr->sa_family;
    const unsigned flags = entry->ifa_flags;
    reachable = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
                (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return reachable;
}

void Device::Reset() {
  memoryOverride_.reset();
  reachableOverride_.reset();
}

}  // namespace ringroad
