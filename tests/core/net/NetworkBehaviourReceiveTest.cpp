#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "core/lua/LuaBehaviour.h"
#include "core/net/NetRecorder.h"
#include "core/net/NetworkBehaviour.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"

namespace {

using net_testing::NetworkFixture;
using orvessa::NetworkBehaviour;
using namespace std::chrono_literals;

std::vector<uint8_t> BytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

class NetworkBehaviourReceive : public NetworkFixture {
 protected:
  void Send(uint16_t id, const std::string& body, bool zip = false) {
    server_.SendFrame(id, BytesOf(body), zip);
  }
  bool ReceivedCount(int count) {
    return StepUntil([&] { return CountOf("received") >= count; });
  }
};

TEST_F(NetworkBehaviourReceive, MessagesReachTheScriptInArrivalOrderPlainOrInflated) {
  MakeNetworkObject();
  ConnectToServer();
  Send(1, "plain");
  Send(2, std::string(3000, 'z'), true);
  Send(3, "");
  ASSERT_TRUE(ReceivedCount(3));
  EXPECT_EQ(Joined("received"), "1:plain,2:" + std::string(3000, 'z') + ",3:");
  EXPECT_TRUE(reports_.empty());
}

TEST_F(NetworkBehaviourReceive, AMessageWithoutBodyIsReportedAndNotPassedOn) {
  MakeNetworkObject();
  ConnectToServer();
  // Flagged as compressed, but not a zlib stream: it arrives without a body.
  const std::vector<uint8_t> broken = {0x00, 0x08, 0x00, 0x09, 0x01, 'x', 'y', 'z'};
  server_.SendRaw(broken);
  Send(10, "after");
  ASSERT_TRUE(ReceivedCount(1));
  EXPECT_EQ(Joined("received"), "10:after");
  EXPECT_EQ(log_.CountContaining("[ERROR]Empty buffer in msg, id=9\n"), 1);
}

TEST_F(NetworkBehaviourReceive, ALuaErrorInTheHandlerIsReportedAndTheConnectionGoesOn) {
  engine::SceneObject* object = MakeNetworkObject();
  ConnectToServer();
  Send(kFailingId, "boom");
  Send(14, "next");
  ASSERT_TRUE(ReceivedCount(1));
  EXPECT_EQ(Joined("received"), "14:next");
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].message.find("handler failed on purpose"), std::string::npos);
  EXPECT_TRUE(object->GetComponent<NetworkBehaviour>()->IsEnabled());
  EXPECT_TRUE(Lua("return NetworkBehaviour.IsConnected()").AsBool());
}

TEST_F(NetworkBehaviourReceive, WithoutAScriptMessagesAreDroppedUntilABehaviourIsAdded) {
  engine::SceneObject* object = MakeNetworkObject(false);
  ConnectToServer();
  Send(1, "dropped");
  // The loss is reported after the pump of what arrived before it, so once the lost function
  // ran the first message has been pumped.
  server_.CloseClient();
  ASSERT_TRUE(StepUntil([&] { return CountOf("losts") == 1; }));
  EXPECT_TRUE(log_.Errors().empty());

  orvessa::LuaBehaviour::Create(object, "Net/Handler");
  ConnectToServer();
  Send(2, "kept");
  ASSERT_TRUE(ReceivedCount(1));
  StepWithPauses(10);
  EXPECT_EQ(Joined("received"), "2:kept");
  EXPECT_TRUE(reports_.empty());
}

TEST_F(NetworkBehaviourReceive, TheLostFunctionHearsOfAServerSideCloseButNotOfDisconnect) {
  MakeNetworkObject();
  ConnectToServer();
  server_.CloseClient();
  ASSERT_TRUE(StepUntil([&] { return CountOf("losts") == 1; }));
  EXPECT_EQ(Joined("losts"), "[]");
  EXPECT_FALSE(Lua("return NetworkBehaviour.IsConnected()").AsBool());

  ConnectToServer();
  Lua("NetworkBehaviour.Disconnect()");
  EXPECT_TRUE(server_.WaitForClientClosed(5s));
  StepWithPauses(40);
  EXPECT_EQ(CountOf("losts"), 1);
  EXPECT_NE(Joined("events").find("EVT.Connection.ClosedProactive"), std::string::npos);
  EXPECT_FALSE(Lua("return NetworkBehaviour.IsConnected()").AsBool());
}

TEST_F(NetworkBehaviourReceive, AMessageBeforeTheReceiveDeadlineKeepsTheConnection) {
  MakeNetworkObject();
  ConnectToServer();
  Lua("NetworkBehaviour.EnableDisconnectOnRecvTimeOut(5)");
  Send(4, "in time");
  // Well inside the 5 s (250 frames): the message clears the deadline.
  ASSERT_TRUE(ReceivedCount(1) && CountOf("received") == 1);
  StepWithPauses(300);
  EXPECT_TRUE(Lua("return NetworkBehaviour.IsConnected()").AsBool());
  EXPECT_FALSE(Lua("return NetworkBehaviour.IsRecvTimeOut").AsBool());
}

TEST_F(NetworkBehaviourReceive, ReachingTheReceiveDeadlineClosesTheConnectionProactively) {
  MakeNetworkObject();
  ConnectToServer();
  Lua("NetworkBehaviour.IsRecvTimeOut = true  NetworkBehaviour.EnableDisconnectOnRecvTimeOut(5)");
  EXPECT_FALSE(NetworkBehaviour::IsRecvTimeOut) << "arming the deadline clears the flag";
  StepWithPauses(240);
  EXPECT_TRUE(Lua("return NetworkBehaviour.IsConnected()").AsBool()) << "not yet at 4.8 s";
  ASSERT_TRUE(StepUntil([] { return NetworkBehaviour::IsRecvTimeOut; }, 30));
  EXPECT_TRUE(server_.WaitForClientClosed(5s));
  StepWithPauses(40);
  EXPECT_FALSE(Lua("return NetworkBehaviour.IsConnected()").AsBool());
  EXPECT_TRUE(Lua("return NetworkBehaviour.IsRecvTimeOut").AsBool());
  EXPECT_EQ(CountOf("losts"), 0);
  EXPECT_NE(Joined("events").find("EVT.Connection.ClosedProactive"), std::string::npos);
}

TEST_F(NetworkBehaviourReceive, AScriptResetClearsTheHandlersAndTheReloadBindsTheNewTable) {
  engine::SceneObject* object = MakeNetworkObject();
  NetworkBehaviour::NetLog1 = 1;
  ConnectToServer();

  orvessa::LuaBehaviour::ClearAll();
  EXPECT_EQ(object->GetComponent<orvessa::LuaBehaviour>(), nullptr);
  EXPECT_TRUE(log_.Contains("-- NetworkBehaviour ClearLua Net/Handler\n"));
  Send(1, "while cleared");
  server_.CloseClient();  // as above: once the loss is heard, message 1 has been pumped
  ASSERT_TRUE(StepUntil([&] { return CountOf("losts") == 1; }));

  orvessa::LuaBehaviour::ReloadAll();
  EXPECT_TRUE(log_.Contains("-- NetworkBehaviour ReloadLua Net/Handler\n"));
  ASSERT_NE(object->GetComponent<orvessa::LuaBehaviour>(), nullptr);
  ConnectToServer();
  Send(2, "after reload");
  ASSERT_TRUE(ReceivedCount(1));
  EXPECT_EQ(Joined("received"), "2:after reload");
}

TEST_F(NetworkBehaviourReceive, TheRecorderHearsOfSendsAndReceivesWhileRecordingIsOn) {
  engine::SceneObject* recorderObject = engine::SceneObject::Create("NetRecorder");
  recorderObject->AddComponent<orvessa::NetRecorder>();
  orvessa::AppDefine::LogRecordNet = true;
  MakeNetworkObject();
  ConnectToServer();
  Lua("NetworkBehaviour.Send2LogicServer(31, 'out')");
  Send(32, "in");
  ASSERT_TRUE(ReceivedCount(1));

  const std::filesystem::path file =
      std::filesystem::path(engine::Application::PersistentDataPath()) / "output_net_1.txt";
  const auto records = [&] {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  ASSERT_TRUE(StepUntil([&] {
    const std::string text = records();
    return text.find("\t31\t< ") != std::string::npos && text.find("\t32\t> ") != std::string::npos;
  }));
}

}  // namespace
