/*
 * Answers with the configured list when there is one and otherwise asks the system afresh on each
 * call. The configured list is shared by all threads and guarded by its mutex; callers get a copy.
 */
#include "platform/engine/app/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct Configured {
  std::mutex mutex;
  // An empty list that was configured still counts as set and reports no interfaces; only nullopt
  // leads to the machine's own.
  std::optional<std::vector<NetworkInterface>> interfaces;
};

Configured& State() {
  static Configured state;
  return state;
}

// The returned reference is good only until the next call that adds an interface, because growing
// the vector may move its elements.
NetworkInterface& InterfaceNamed(std::vector<NetworkInterface>& list, const std::string& name) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&](const NetworkInterface& i) { return i.name == name; });
  if (found != list.end()) return *found;
  NetworkInterface& added = list.emplace_back();
  added.name = name;
  return added;
}

// The system lists one record per address; they are gathered per interface, interfaces in
// the order they first appear.
std::vector<NetworkInterface> MachineInterfaces() {
  std::vector<NetworkInterface> list;
  ifaddrs* records = nullptr;
  if (getifaddrs(&records) != 0) return list;
  for (const ifaddrs* record = records; record != nullptr; record = record->ifa_next) {
    if (record->ifa_name == nullptr) continue;
    // The entry is made before the address is looked at, so an interface without any address, or
    // with only other address families, is still listed.
    NetworkInterface& entry = InterfaceNamed(list, record->ifa_name);
    const sockaddr* address = record->ifa_addr;
    if (address == nullptr) continue;
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET) {
      const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
      if (inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text) == nullptr) continue;
      entry.supportsIPv4 = true;
      entry.unicastAddresses.push_back({true, text});
    } else if (address->sa_family == AF_INET6) {
      const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(address);
      if (inet_ntop(AF_INET6, &ipv6->sin6_addr, text, sizeof text) == nullptr) continue;
      entry.unicastAddresses.push_back({false, text});
    }
  }
  // The records are one allocation owned by this function; names and addresses have been copied
  // out as strings by now.
  freeifaddrs(records);
  return list;
}

}  // namespace

std::vector<NetworkInterface> NetworkInterfaces::All() {
  {
    Configured& state = State();
    std::lock_guard lock(state.mutex);
    if (state.interfaces) return *state.interfaces;
  }
  return MachineInterfaces();
}

void NetworkInterfaces::Configure(std::optional<std::vector<NetworkInterface>> interfaces) {
  Configured& state = State();
  std::lock_guard lock(state.mutex);
  state.interfaces = std::move(interfaces);
}

}  // namespace engine
