/*
 * Runs Lua chunks against the connection's classes and checks in C++ what comes back. Run hands
 * over the script's return values in order, so the position in the Lua return statement decides
 * which index an expectation reads. Effects without a return value are looked up in the captured
 * log, and ErrorOf gives the error text of a chunk that is meant to fail, such as an assignment to
 * a constant.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "core/net/NetworkBehaviour.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

// The connection's classes as the scripts reach them, through the real bindings.
class NetScriptBindings : public ScriptFixture {
 protected:
  void TearDown() override {
    // NetLog1 is static and outlives the component, so a value set by a script would carry over
    // into later tests.
    orvessa::NetworkBehaviour::NetLog1 = 0;
    ScriptFixture::TearDown();
  }
};

TEST_F(NetScriptBindings, AScriptHeldDispatcherHandsMessagesToItsProcessorWithTheParameter) {
  // Of the three messages dealt, only the first reaches the function: id 8 has no processor, and
  // by the third call the one for id 7 is gone. That leaves a single entry, "ping:p1".
  // MessageHead.New takes the id before the length.
  const auto results = Run(R"(
    local disp = MessageDisp.New()
    local got = {}
    disp:SetProcessor(7, function(body, param) got[#got + 1] = body .. ':' .. param end)
    local message = GameMessage.New(MessageHead.New(7, 9), 'ping')
    disp:DealMessage(message, 'p1')
    disp:DealMessage(GameMessage.New(MessageHead.New(8), 'other'), 'p2')
    disp:RemoveProcessor(7)
    disp:DealMessage(message, 'p3')
    return table.concat(got, ','), message._head._id, message._head._len, message._head._zip,
           GameMessage.New()._head._id
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsString(), "ping:p1");
  EXPECT_EQ(results[1].AsInteger(), 7);
  EXPECT_EQ(results[2].AsInteger(), 9);
  EXPECT_EQ(results[3].AsInteger(), 0);
  // A message made without a head has id -1, which tells it apart from a real id 0.
  EXPECT_EQ(results[4].AsInteger(), -1);
  // A message without a processor is dropped without an error report.
  EXPECT_TRUE(reports_.empty());
}

TEST_F(NetScriptBindings, AConnectionCarriesItsStateConstantsAndItsBaseClassMembers) {
  // CostProfiler belongs to the class and not to the object, so the script sets it back to true
  // after reading the changed value.
  const auto results = Run(R"(
    local network = GameNetwork.New()
    network:LogInfo('queued by the script')
    network:LogToConsole()
    GameNetwork.CostProfiler = false
    local profiler = GameNetwork.CostProfiler
    GameNetwork.CostProfiler = true
    return network:GetConnectState() == ConnectState.None, network:IsConnected(),
           GameNetwork.PAK_RECV_HEADLEN, GameNetwork.EmptyStream, profiler,
           network:UpdateMessage()
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_EQ(results[2].AsInteger(), 5);
  EXPECT_EQ(results[3].AsString(), "");
  EXPECT_FALSE(results[4].AsBool());
  // UpdateMessage can be called on a connection that was never opened and then returns 0.
  EXPECT_EQ(results[5].AsInteger(), 0);
  EXPECT_TRUE(log_.Contains("queued by the script"));
  EXPECT_THAT(ErrorOf("ConnectState.Connected = 0"), HasSubstr("read-only"));
}

TEST_F(NetScriptBindings, TheNetworkComponentIsMadeOnAnObjectAndTakesMessagesFromScripts) {
  // OnMessage gets nil in place of a body, which must end in the log line checked below and not in
  // a script error.
  const auto results = Run(R"(
    local network = NetworkBehaviour.New(SceneObject.New('Net'))
    NetworkBehaviour.NetLog1 = 2
    network:OnMessage(3, nil)
    network:ClearLuaBehaviour()
    return NetworkBehaviour.NetLog1, NetworkBehaviour.FuncOnMessageReceived,
           NetworkBehaviour.PAK_SEND_HEADLEN, NetworkBehaviour._instance == network
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_TRUE(results[3].AsBool()) << "the live component reads as a value";
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_EQ(results[1].AsString(), "OnMessageReceived");
  EXPECT_EQ(results[2].AsInteger(), 10);
  EXPECT_TRUE(log_.Contains("Empty buffer in msg, id=3"));
  EXPECT_THAT(ErrorOf("NetworkBehaviour.FuncOnMapMessage = 'x'"), HasSubstr("read-only"));
  EXPECT_THAT(ErrorOf("NetworkBehaviour._instance = nil"), HasSubstr("read-only"));
}

TEST_F(NetScriptBindings, RecorderAndRequestQueueExposeTheirConstantsAndState) {
  // The nil from the second EnsureUnder sits in the middle of the return list and still takes up
  // its place, hence nine results. The request list goes in as a Lua table and is read back
  // through the property, so both directions of the conversion are covered.
  const auto results = Run(R"(
    local root = SceneObject.New('Game').Transform
    local recorder = NetRecorder.EnsureUnder(root)
    local again = NetRecorder.EnsureUnder(root)
    recorder:SetPid('42')
    local http = NetworkHttp.New(SceneObject.New('Http'))
    http.request_list = {{page = 'http://h/a', tryTime = 2}}
    local queued = http.request_list
    return recorder ~= nil, again, NetRecorder.RecordFileName, #NetRecorder._ignoreMsg,
           NetRecorder._ignoreMsg[1], NetworkHttp.AddressForLog('http://u:p@h:8/a?q=1#f'),
           #queued, queued[1].page, queued[1].tryTime
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].IsNil());
  EXPECT_EQ(results[2].AsString(), "output_net_1.txt");
  EXPECT_EQ(results[3].AsInteger(), 4);
  EXPECT_EQ(results[4].AsInteger(), 6010);
  // The user, password, query and fragment are removed before an address may be logged; scheme,
  // host, port and path stay.
  EXPECT_EQ(results[5].AsString(), "http://h:8/a");
  EXPECT_EQ(results[6].AsInteger(), 1);
  EXPECT_EQ(results[7].AsString(), "http://h/a");
  EXPECT_EQ(results[8].AsInteger(), 2);
  // An entry that is not a table is rejected with its position and type, counted from 1 as in Lua.
  EXPECT_THAT(ErrorOf("SceneObject.New('H'):AddComponent('NetworkHttp').request_list = {1}"),
              HasSubstr("entry 1 is a number"));
}

}  // namespace
}  // namespace orvessa_testing
