#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/lua/ILuaBehaviourOwner.h"
#include "core/net/GameMessage.h"
#include "core/net/GameNetwork.h"
#include "core/net/MessageFrame.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

class LuaBehaviour;

// The component through which the scripts reach the game server. It owns one GameNetwork,
// offers the scripts static entry points (connect, send, disconnect, state queries, time-outs),
// builds the frames they send and, once per frame, pumps the received messages into the
// function "OnMessageReceived" of the script behaviour on its own scene object. One instance
// is live at a time: the last one to wake. Main thread only.
//
// Sent frame: u16 total length (body + 10), u32 sequence, u16 check code, u16 message id (all
// big-endian), then the body unchanged. The sequence counter is process-wide, set to 0 when a
// ConnectLogicServer attempt succeeds and advanced before each frame, so every connection's
// first frame carries 1.
class NetworkBehaviour : public engine::Behaviour, public ILuaBehaviourOwner {
  ENGINE_COMPONENT(NetworkBehaviour)

 public:
  // Milliseconds a connect attempt may stay pending before it is dropped (reported as false).
  static inline int64_t ConnectTimeOut = 20000;
  // Set when a receive deadline expired and the connection was closed for it.
  static inline bool IsRecvTimeOut = false;
  // Extra log lines of this component are written only when this is above 0.
  static inline int NetLog1 = 0;

  static constexpr const char* FuncOnMapMessage = "OnMapMessage";
  static constexpr const char* FuncOnMessageReceived = "OnMessageReceived";
  static constexpr int PAK_SEND_HEADLEN = MessageFrame::SendHeadLength;

  // The live component, none before one wakes and after it is destroyed.
  static NetworkBehaviour* _instance() { return instance_.Get(); }

  NetworkBehaviour();
  ~NetworkBehaviour() override;

  // --- script entry points; each does nothing (false, 0 for the queries that answer) without a
  //     live instance ---

  // Closes an open connection, then connects to host:port. `result` receives exactly one
  // boolean; after a successful connect a lost connection calls `lost` with "" (never after a
  // proactive close). Either function may be nil.
  static void ConnectLogicServer(const std::string& host, int port, const lua::LuaFunction& result,
                                 const lua::LuaFunction& lost);
  // Frames and sends one message; the id keeps its low 16 bits. Without a connection, a warning
  // and nothing sent. A body longer than Helper::MaxFrameBodyLength would wrap the 16-bit length
  // and break the stream: refused with an error line, nothing sent, the counter unchanged.
  static void Send2LogicServer(int id, std::span<const uint8_t> body);
  static void Disconnect();
  static bool IsConnected();
  // The device's reachability: 0 none, 1 the carrier's data network, 2 a local network. The
  // headless platform reports what engine::Application's settings say (2 by default).
  static int NetStatu();
  // Clears IsRecvTimeOut and sets a receive deadline `seconds` of real time from now: a pump that
  // hands over a message clears it; reaching it without one closes the connection proactively.
  static void EnableDisconnectOnRecvTimeOut(float seconds);

  // --- instance operations ---

  // Resolves the host (IPv4 only) and connects to its first address. A failed lookup: the
  // warning "GetHostEntry failed, <reason>" and `result(false)` before returning; no address:
  // `result(false)` without a line. The attempt is dropped after ConnectTimeOut ms.
  void Connect(const std::string& host, int port, const GameNetwork::ConnectResult& result);

  void ClearLuaBehaviour() override;
  void ReloadLuaBehaviour() override;

  // The hand-over of one received message: a message without body is an error line; otherwise
  // the recorder is told and "OnMessageReceived" receives (id, body bytes as a string).
  void OnMessage(int id, const MessageBody& body);
  // The same on "OnMapMessage"; nothing routes messages to it.
  void OnMapMessage(int id, const MessageBody& body);

 protected:
  void OnWake() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  // A received message for `function`: one without body is reported and goes no further;
  // otherwise the recorder is told and the function, when bound, gets (id, body bytes).
  static void CallScript(const lua::LuaFunction& function, int id, const MessageBody& body);
  // Looks for the script behaviour on the own object and binds its two functions.
  void BindLuaBehaviour();
  void DropLuaHandles();
  // Pumps the connection and keeps the receive deadline; binding-layer errors go to the caller.
  void PumpMessages();

  static inline uint32_t pakSendIndex_ = 0;
  static inline engine::Ref<NetworkBehaviour> instance_;

  lua::LuaFunction luaFuncOnMapMessage_;
  lua::LuaFunction luaFuncOnMessageReceived_;
  engine::Ref<LuaBehaviour> luaBehaviour_;
  // Shared so that a pump keeps it alive even when a script destroys this component inside it.
  std::shared_ptr<GameNetwork> network_;
  // Deadline of the current connect attempt on the KEGUITools::NowTime clock; 0: none.
  int64_t connectingTickout_ = 0;
  // Receive deadline in real seconds since start-up; 0 or less: none.
  float disconnectOnRecvTimeOut_ = 0.0f;
  // Script path of the last cleared behaviour, for reloading it.
  std::string luaFilename_;
};

}  // namespace orvessa
