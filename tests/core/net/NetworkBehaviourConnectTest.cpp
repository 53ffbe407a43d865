/*
 * Drives the network component's static entry points from Lua against a local server and checks
 * the frames that arrive there. A test first makes the component's object and then connects; after
 * that, scripts send and the server hands back the frames in order. Connection results and
 * received messages gather in the Lua tables results and received, which CountOf and Joined read.
 * Callbacks that come later need the player to be stepped, so a test that expects nothing to
 * happen steps a number of frames before it counts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "core/net/NetworkBehaviour.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/ObjectStore.h"

namespace {

using net_testing::NetworkFixture;
using orvessa::NetworkBehaviour;
using namespace std::chrono_literals;

// The suite carries the component's name.
class NetworkBehaviourConnect : public NetworkFixture {
 protected:
  // Sends one message from the scripts; the body is given as Lua string source.
  void SendFromScript(int64_t id, const std::string& bodySource) {
    // The source is pasted into the chunk unquoted, so a caller passes either a quoted literal or
    // an expression such as string.rep('x', 10).
    Lua("NetworkBehaviour.Send2LogicServer(" + std::to_string(id) + ", " + bodySource + ")");
  }
};

TEST_F(NetworkBehaviourConnect, EveryConnectionNumbersItsFramesFromOne) {
  MakeNetworkObject();
  ConnectToServer();
  SendFromScript(100, "'first'");
  SendFromScript(101, "'second'");
  std::vector<uint32_t> sequences;
  for (int i = 0; i < 2; ++i) {
    const auto frame = server_.WaitForFrame(5s);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->checkCodeValid);
    sequences.push_back(frame->sequence);
  }
  EXPECT_EQ(sequences, (std::vector<uint32_t>{1, 2}));

  // Connecting again while connected closes the first connection; the counter starts over.
  ConnectToServer();
  SendFromScript(102, "'third'");
  const auto frame = server_.WaitForFrame(5s);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->sequence, 1u);
  EXPECT_EQ(frame->messageId, 102);
  EXPECT_TRUE(frame->checkCodeValid);
  // Two accepted connections show that the restart at 1 comes from a new connection and not from a
  // reset on the old one.
  EXPECT_EQ(server_.AcceptedCount(), 2);
}

TEST_F(NetworkBehaviourConnect, FramesCarryTheLow16BitsOfTheIdAndTheBodyUnchanged) {
  struct Case {
    int64_t id;
    const char* bodySource;
    uint16_t wireId;
    std::vector<uint8_t> body;
  };
  // 70000 is 65536 + 4464, so 4464 goes out. The doubled backslashes leave the escapes for Lua to
  // resolve; the body starts with a zero byte, which any handling as a C string would cut off.
  const std::vector<Case> cases = {
      {70000, "'abc'", 4464, {'a', 'b', 'c'}},
      {65535, "''", 65535, {}},
      {7, "'\\0\\x80\\xff\\x7f'", 7, {0x00, 0x80, 0xff, 0x7f}},
  };
  MakeNetworkObject();
  ConnectToServer();
  uint32_t sequence = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SendFromScript(c.id, c.bodySource);
    const auto frame = server_.WaitForFrame(5s);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->sequence, ++sequence);
    EXPECT_EQ(frame->messageId, c.wireId);
    EXPECT_EQ(frame->body, c.body);
    // The check code is worked out over the id as sent, 4464 and not 70000, together with the
    // sequence number and the body.
    EXPECT_EQ(frame->checkCode, devserver::ComputeCheckCode(sequence, c.wireId, c.body, kSaltB));
    EXPECT_TRUE(frame->checkCodeValid);
  }
}

TEST_F(NetworkBehaviourConnect, ABodyThatDoesNotFitAFrameIsRefusedWithoutUsingASequenceNumber) {
  MakeNetworkObject();
  ConnectToServer();
  const int longest = 65525;  // 65535 less the header
  // One byte too many, 65526, must be refused before a sequence number is taken. If the refusal
  // used one up, message 21 below would arrive with 2 instead of 1.
  SendFromScript(20, "string.rep('x', " + std::to_string(longest + 1) + ")");
  EXPECT_TRUE(log_.Contains("message 20 has a body of 65526 bytes"));
  SendFromScript(21, "string.rep('y', " + std::to_string(longest) + ")");
  SendFromScript(22, "'after'");

  const auto full = server_.WaitForFrame(5s);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->messageId, 21);
  EXPECT_EQ(full->sequence, 1u);
  EXPECT_EQ(full->body.size(), static_cast<size_t>(longest));
  EXPECT_TRUE(full->checkCodeValid);
  const auto next = server_.WaitForFrame(5s);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->messageId, 22);
  EXPECT_EQ(next->sequence, 2u);
}

TEST_F(NetworkBehaviourConnect, AHostThatDoesNotResolveReportsFalseBeforeTheCallReturns) {
  // Neither asks a name server: the empty name, and an IPv6 literal when only IPv4 is asked for.
  MakeNetworkObject();
  for (const std::string host : {"", "::1"}) {
    SCOPED_TRACE(host);
    log_.Clear();
    // The chunk returns got with no frame stepped in between. A callback that came only later
    // would leave it nil, and the check for a Boolean would fail.
    const lua::Value reported =
        Lua("local got\n"
            "NetworkBehaviour.ConnectLogicServer('" +
            host +
            "', 1, function(ok) got = ok end, nil)\n"
            "return got");
    ASSERT_EQ(reported.GetKind(), lua::Value::Kind::Boolean);
    EXPECT_FALSE(reported.AsBool());
    EXPECT_EQ(log_.CountContaining("GetHostEntry failed, "), 1);
  }
  // The steps give a late connection attempt the chance to show itself.
  StepWithPauses(30);
  EXPECT_EQ(server_.AcceptedCount(), 0);
  EXPECT_EQ(CountOf("results"), 0);
}

TEST_F(NetworkBehaviourConnect, AnAttemptStillPendingAtTheTimeOutReportsFalseOnce) {
  net_testing::StalledListener stalled;
  MakeNetworkObject();
  NetworkBehaviour::NetLog1 = 1;
  Lua("NetworkBehaviour.ConnectTimeOut = 3000");
  EXPECT_EQ(NetworkBehaviour::ConnectTimeOut, 3000);
  ConnectFromScript("127.0.0.1", stalled.Port());
  StepWithPauses(50);
  // Without this check an attempt that failed at once would also end in "false" and pass for a
  // time-out.
  EXPECT_EQ(CountOf("results"), 0) << "the attempt is pending";

  // The time-out runs on the toolkit's clock, which follows the wall clock.
  Clock().AdvanceUtc(3000 * 10000LL);
  ASSERT_TRUE(StepUntil([&] { return CountOf("results") > 0; }));
  // These further steps would let a second report through; Joined would then give more than the
  // single "false".
  StepWithPauses(60);
  EXPECT_EQ(Joined("results"), "false");
  EXPECT_EQ(log_.CountContaining("_connectingTimeOut drop connect!"), 1);
  EXPECT_EQ(Lua("return NetworkBehaviour.IsConnected()").AsBool(), false);
}

TEST_F(NetworkBehaviourConnect, SendingWithoutAConnectionWarnsAndLeavesTheCounterAlone) {
  MakeNetworkObject();
  SendFromScript(7, "'early'");
  EXPECT_TRUE(log_.Contains("Send failed, connect server first. 7\n"));
  ConnectToServer();
  SendFromScript(8, "'late'");
  const auto frame = server_.WaitForFrame(5s);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->messageId, 8);
  // The refused message 7 took no number, so the first frame on the wire is still 1.
  EXPECT_EQ(frame->sequence, 1u);
}

TEST_F(NetworkBehaviourConnect, EntryPointsWithoutALiveComponentDoNothing) {
  engine::SceneObject* object = MakeNetworkObject();
  engine::DestroyImmediate(object);
  log_.Clear();
  // connected is a global on purpose, because a later chunk reads it after the frames have been
  // stepped.
  Lua("NetworkBehaviour.ConnectLogicServer('127.0.0.1', " + std::to_string(port_) +
      ", function(ok) results[#results + 1] = ok end, nil)\n"
      "NetworkBehaviour.Send2LogicServer(1, 'x')\n"
      "NetworkBehaviour.Disconnect()\n"
      "NetworkBehaviour.EnableDisconnectOnRecvTimeOut(1)\n"
      "connected = NetworkBehaviour.IsConnected()");
  StepWithPauses(30);
  EXPECT_EQ(Lua("return connected").AsBool(), false);
  EXPECT_EQ(CountOf("results"), 0);
  EXPECT_EQ(server_.AcceptedCount(), 0);
  // With the component destroyed the calls are silent as well: no warning, unlike sending on a
  // live component that is not connected.
  EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(NetworkBehaviourConnect, TheNewerOfTwoInstancesServesTheScripts) {
  engine::SceneObject* older = MakeNetworkObject(false);
  EXPECT_EQ(log_.CountContaining("Instance NetworkBehaviour twice."), 0);
  MakeNetworkObject();
  // The message comes with the second instance only; the count was still 0 after the first.
  EXPECT_EQ(log_.CountContaining("Instance NetworkBehaviour twice."), 1);
  // The older one going away must not take the live one with it.
  engine::DestroyImmediate(older);
  ConnectToServer();
  // The message arrives through the newer instance, which shows that destroying the older one did
  // not clear the shared instance.
  server_.SendFrame(5, std::vector<uint8_t>{'h', 'i'});
  ASSERT_TRUE(StepUntil([&] { return CountOf("received") == 1; }));
  EXPECT_EQ(Joined("received"), "5:hi");
}

TEST_F(NetworkBehaviourConnect, NetStatuReportsTheDeviceReachability) {
  for (const int reachability : {0, 1, 2}) {
    engine::Application::SetInternetReachability(reachability);
    EXPECT_EQ(Lua("return NetworkBehaviour.NetStatu()").AsInteger(), reachability);
  }
}

}  // namespace
