/*
 * Reads the interface list through NetworkInterfaces::All, first as the machine reports it and
 * then with a list set by Configure in its place. The configured list is static state, so the
 * fixture clears it after each test.
 */
#include "platform/engine/app/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

class NetworkInterfacesTest : public ::testing::Test {
 protected:
  // Runs even when a failed ASSERT leaves the test early, so a configured list cannot reach the
  // next test.
  ~NetworkInterfacesTest() override { NetworkInterfaces::Configure(std::nullopt); }
};

// The system lists one record per address: they come back gathered per interface, each
// interface once, every address in its family's text form.
TEST_F(NetworkInterfacesTest, TheMachinesAddressesAreGatheredPerInterface) {
  std::set<std::string> names;
  for (const NetworkInterface& networkInterface : NetworkInterfaces::All()) {
    SCOPED_TRACE(networkInterface.name);
    // insert reports false in second for a name seen before, which would mean one interface was
    // listed twice.
    EXPECT_TRUE(names.insert(networkInterface.name).second);
    bool hasIPv4 = false;
    for (const UnicastAddress& address : networkInterface.unicastAddresses) {
      // The 16 bytes of an in6_addr also hold the 4 that inet_pton writes for IPv4, so one buffer
      // serves both families.
      in6_addr parsed{};
      EXPECT_EQ(inet_pton(address.isIPv4 ? AF_INET : AF_INET6, address.text.c_str(), &parsed), 1)
          << address.text;
      hasIPv4 = hasIPv4 || address.isIPv4;
    }
    // The flag must be true exactly when at least one listed address is IPv4.
    EXPECT_EQ(networkInterface.supportsIPv4, hasIPv4);
  }
}

TEST_F(NetworkInterfacesTest, AConfiguredListStandsInForTheMachinesUntilCleared) {
  const std::vector<NetworkInterface> configured = {{"eth9", true, {{true, "10.1.2.3"}}}};
  NetworkInterfaces::Configure(configured);
  const std::vector<NetworkInterface> listed = NetworkInterfaces::All();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].name, "eth9");
  ASSERT_EQ(listed[0].unicastAddresses.size(), 1u);
  EXPECT_EQ(listed[0].unicastAddresses[0].text, "10.1.2.3");
  NetworkInterfaces::Configure(std::nullopt);
  for (const NetworkInterface& networkInterface : NetworkInterfaces::All()) {
    EXPECT_NE(networkInterface.name, "eth9");
  }
}

}  // namespace
}  // namespace engine
