// The connection's life cycle against the real development server: connect results and when
// the pump delivers them, proactive close, drop, destroy, and sending frames.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ConnectionFixture.h"
#include "NetworkFixture.h"
#include "core/net/MessageFrame.h"

namespace connection_testing {
namespace {

using orvessa::AddressFamily;
using orvessa::ConnectState;

class GameNetworkConnect : public ConnectionFixture {
 protected:
  // A sendable frame: 10-byte header (length, sequence, check code, id) and the body.
  static std::vector<uint8_t> ClientFrame(uint32_t sequence, uint16_t id, const std::string& body) {
    const size_t total = body.size() + 10;
    std::vector<uint8_t> frame = {static_cast<uint8_t>(total >> 8),
                                  static_cast<uint8_t>(total),
                                  static_cast<uint8_t>(sequence >> 24),
                                  static_cast<uint8_t>(sequence >> 16),
                                  static_cast<uint8_t>(sequence >> 8),
                                  static_cast<uint8_t>(sequence),
                                  0,
                                  0,
                                  static_cast<uint8_t>(id >> 8),
                                  static_cast<uint8_t>(id)};
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
  }
};

TEST_F(GameNetworkConnect, SuccessIsReportedOnceThroughThePump) {
  network_.Connect("127.0.0.1", port_, RecordResult());
  EXPECT_TRUE(results_.empty()) << "the result never arrives before the pump";
  ASSERT_TRUE(PumpUntil([&] { return !results_.empty(); }));
  for (int i = 0; i < 20; ++i) Pump();
  EXPECT_EQ(results_, std::vector<bool>{true});
  EXPECT_EQ(network_.GetConnectState(), ConnectState::Connected);
  EXPECT_TRUE(network_.IsConnected());
  EXPECT_TRUE(server_.WaitForClient(std::chrono::seconds(5)));
}

// A refused connect completes with an error; one to a broadcast address fails before any wait
// (no completion would follow). Both report false once, through the pump.
TEST_F(GameNetworkConnect, FailedConnectReportsFalseOnceThroughThePump) {
  const std::pair<std::string, int> targets[] = {{"127.0.0.1", ClosedPort()},
                                                 {"255.255.255.255", 80}};
  for (const auto& [address, port] : targets) {
    SCOPED_TRACE(address);
    results_.clear();
    network_.Connect(address, port, RecordResult());
    EXPECT_TRUE(results_.empty());
    ASSERT_TRUE(PumpUntil([&] { return !results_.empty(); }));
    for (int i = 0; i < 20; ++i) Pump();
    EXPECT_EQ(results_, std::vector<bool>{false});
    EXPECT_EQ(network_.GetConnectState(), ConnectState::None);
    EXPECT_FALSE(network_.IsConnected());
  }
}

TEST_F(GameNetworkConnect, AttemptThatCannotStartReportsFalseAtOnce) {
  struct Case {
    const char* address;
    int port;
    AddressFamily family;
  };
  const Case cases[] = {{"game.example", 4000, AddressFamily::IPv4},
                        {"127.0.0.1", 4000, AddressFamily::IPv6},
                        {"127.0.0.1", 70000, AddressFamily::IPv4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    results_.clear();
    network_.Connect(c.address, c.port, RecordResult(), c.family);
    EXPECT_EQ(results_, std::vector<bool>{false}) << "on the caller's thread, before returning";
    for (int i = 0; i < 20; ++i) Pump();
    EXPECT_EQ(results_.size(), 1u);
    EXPECT_EQ(network_.GetConnectState(), ConnectState::None) << "the state is left as it was";
  }
}

// The result waits until more than 0.3 s of real time have passed since the last pump.
TEST_F(GameNetworkConnect, PendingResultIsDeliveredAfterThreeTenthsOfASecond) {
  network_.Connect("127.0.0.1", ClosedPort(), RecordResult());
  // The completion sets the state to None last, once the result is pending.
  ASSERT_TRUE(WaitUntil([&] { return network_.GetConnectState() == ConnectState::None; }));
  Pump(0.25);
  EXPECT_TRUE(results_.empty());
  Pump(0.0625);
  EXPECT_EQ(results_, std::vector<bool>{false});
}

// Messages are pumped at most once every 0.01 s of real time.
TEST_F(GameNetworkConnect, PumpWaitsAHundredthOfASecondBetweenBatches) {
  ConnectToServer();
  server_.SendFrame(3, Text("one"));
  server_.CloseClient();
  ASSERT_TRUE(WaitUntil([&] { return !network_.IsConnected(); }));
  EXPECT_EQ(Pump(1.0 / 128), 0);
  EXPECT_TRUE(received_.empty());
  EXPECT_EQ(Pump(1.0 / 128), 1);
  EXPECT_EQ(received_.size(), 1u);
}

TEST_F(GameNetworkConnect, CloseConnectEmitsClosedProactiveOnceAndReportsNoLoss) {
  network_.CloseConnect();
  Pump();
  EXPECT_TRUE(Events().empty()) << "closing when nothing is connected emits nothing";

  ConnectToServer();
  network_.CloseConnect();
  network_.CloseConnect();
  for (int i = 0; i < 20; ++i) Pump();
  EXPECT_EQ(Events(), std::vector<std::string>{"EVT.Connection.ClosedProactive"});
  EXPECT_TRUE(losts_.empty());
  EXPECT_FALSE(network_.IsConnected());
  EXPECT_TRUE(server_.WaitForClientClosed(std::chrono::seconds(5)));
  EXPECT_EQ(Global("printed").AsTable().Get(int64_t{1}).AsString(),
            "CloseConnect #1 socket disconn.\n");
  EXPECT_TRUE(log_.Contains("CloseConnect #2 killthread start."));
  EXPECT_TRUE(log_.Contains("CloseConnect #3 killthread end."));
}

TEST_F(GameNetworkConnect, CloseConnectGoesOnWhenTheScriptsCannotLog) {
  Run("printd = nil");
  ConnectToServer();
  network_.CloseConnect();
  Pump();
  EXPECT_FALSE(network_.IsConnected());
  EXPECT_EQ(CountEvent("EVT.Connection.ClosedProactive"), 1);
  EXPECT_TRUE(server_.WaitForClientClosed(std::chrono::seconds(5)));
  EXPECT_TRUE(log_.Contains("CloseConnect: the scripts' log failed"));
}

// Whether the close comes before the completion or between the completion and the pump, the
// attempt's result is never delivered.
TEST_F(GameNetworkConnect, ResultIsNeverDeliveredAfterCloseConnect) {
  const int ports[] = {ClosedPort(), port_};
  for (const int port : ports) {
    SCOPED_TRACE(port);
    results_.clear();
    network_.Connect("127.0.0.1", port, RecordResult());
    if (port == port_) {
      ASSERT_TRUE(server_.WaitForClient(std::chrono::seconds(5)));
    }
    network_.CloseConnect();
    for (int i = 0; i < 40; ++i) Pump();
    EXPECT_TRUE(results_.empty());
    EXPECT_NE(network_.GetConnectState(), ConnectState::Connecting);
  }
}

TEST_F(GameNetworkConnect, DroppedAttemptReportsFalseOnce) {
  net_testing::StalledListener stalled;
  network_.Connect("127.0.0.1", stalled.Port(), RecordResult());
  for (int i = 0; i < 20; ++i) Pump();
  EXPECT_TRUE(results_.empty());
  EXPECT_EQ(network_.GetConnectState(), ConnectState::Connecting);
  network_.DropConnect();
  ASSERT_TRUE(PumpUntil([&] { return !results_.empty(); }));
  for (int i = 0; i < 20; ++i) Pump();
  EXPECT_EQ(results_, std::vector<bool>{false});
  EXPECT_EQ(network_.GetConnectState(), ConnectState::None);
}

TEST_F(GameNetworkConnect, DestroyWhileConnectingEndsTheAttemptSilently) {
  net_testing::StalledListener stalled;
  {
    orvessa::GameNetwork network;
    network.Connect("127.0.0.1", stalled.Port(), RecordResult());
  }  // the destructor waits for the connect thread
  for (int i = 0; i < 20; ++i) Pump();
  EXPECT_TRUE(results_.empty());
}

TEST_F(GameNetworkConnect, ReconnectReplacesTheConnection) {
  ConnectToServer();
  ConnectToServer();
  EXPECT_EQ(results_, (std::vector<bool>{true, true}));
  EXPECT_EQ(server_.AcceptedCount(), 2);
  EXPECT_EQ(CountEvent("EVT.Connection.ClosedProactive"), 1);
  server_.SendFrame(4, Text("new"));
  ASSERT_TRUE(PumpUntil([&] { return !received_.empty(); }));
  EXPECT_EQ(TextOf(received_[0].body), "new");
  EXPECT_TRUE(losts_.empty());
}

TEST_F(GameNetworkConnect, SendWritesWholeFramesAndRefusesWhatCannotBeOne) {
  ConnectToServer();
  std::vector<uint8_t> oversize = ClientFrame(1, 2, std::string(65526, 'o'));  // 65,536 bytes
  std::vector<uint8_t> wrongLength = ClientFrame(1, 2, "abc");
  wrongLength[1] ^= 1;
  network_.Send(oversize);
  network_.Send(wrongLength);
  network_.Send(ClientFrame(7, 300, "body"));
  const auto frame = server_.WaitForFrame(std::chrono::seconds(5));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->sequence, 7u) << "only the whole frame went out";
  EXPECT_EQ(frame->messageId, 300);
  EXPECT_EQ(std::string(frame->body.begin(), frame->body.end()), "body");
  EXPECT_EQ(log_.CountContaining("socket send refused"), 2);
  EXPECT_TRUE(network_.IsConnected());

  const std::vector<uint8_t> longest = ClientFrame(8, 301, std::string(65525, 'l'));
  network_.Send(longest);
  const auto big = server_.WaitForFrame(std::chrono::seconds(5));
  ASSERT_TRUE(big);
  EXPECT_EQ(big->body.size(), 65525u);
}

// The server stops reading: frames fill the connection until one no longer fits. That frame
// goes out partly, yet the send still ends at its one deadline of 3 s (not 3 s after the last
// progress) and fails as any send does: warning, socket closed, loss reported.
TEST_F(GameNetworkConnect, ASendThatMissesItsDeadlineFailsEvenAfterPartialProgress) {
  ConnectToServer();
  server_.SetReading(false);
  const std::vector<uint8_t> frame = ClientFrame(1, 2, std::string(60000, 's'));
  std::chrono::duration<double> lastSend{};
  for (int i = 0; i < 5000 && network_.IsConnected(); ++i) {
    const auto start = std::chrono::steady_clock::now();
    network_.Send(frame);
    lastSend = std::chrono::steady_clock::now() - start;
  }
  ASSERT_FALSE(network_.IsConnected()) << "the stalled server never filled the connection";
  EXPECT_EQ(log_.CountContaining("socket send failed TimedOut"), 1);
  EXPECT_GE(lastSend.count(), 2.9) << "the send gave up before its deadline";
  EXPECT_LT(lastSend.count(), 4.5) << "the deadline restarted after a partial send";
  ASSERT_TRUE(PumpUntil([&] { return !losts_.empty(); }));
  EXPECT_EQ(losts_, std::vector<std::string>{""});
}

TEST_F(GameNetworkConnect, SendWithoutConnectionSendsNothing) {
  network_.Send(ClientFrame(1, 2, "x"));
  EXPECT_TRUE(log_.Contains("socket send failed"));
}

}  // namespace
}  // namespace connection_testing
