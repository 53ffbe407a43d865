#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One unicast address of a network interface, in its text form ("192.168.1.20", "fe80::1").
struct UnicastAddress {
  bool isIPv4 = false;
  std::string text;
};

// A network interface of the device and its unicast addresses, in the order the system lists
// them.
struct NetworkInterface {
  std::string name;
  bool supportsIPv4 = false;
  std::vector<UnicastAddress> unicastAddresses;
};

// The device's network interfaces. The headless player reports the machine's own unless a
// list was configured (tests give one so that the answer is known).
class NetworkInterfaces {
 public:
  NetworkInterfaces() = delete;

  // The configured list, else the machine's interfaces; an empty list when they cannot be read.
  static std::vector<NetworkInterface> All();

  // Makes All() report `interfaces`; nullopt goes back to the machine's own.
  static void Configure(std::optional<std::vector<NetworkInterface>> interfaces);
};

}  // namespace engine
