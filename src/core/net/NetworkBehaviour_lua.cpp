/*
 * Binds NetworkBehaviour to Lua. Static entries forward to the C++ statics, which work on the live
 * instance, while the Method entries run on the component the script calls them on. Fields are
 * bound as lambdas, so each read gives the current value; those with a second lambda also take
 * assignments, which write the C++ static directly and so hold for the whole process. Two entries
 * need an adapter because Lua strings and functions don't match the C++ parameter types.
 */
#include <span>
#include <string>
#include <string_view>

#include "core/CoreSubsystem.h"
#include "core/net/NetworkBehaviour.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterNetworkBehaviour(lua::LuaState& state) {
  using lua::LuaFunction;
  lua::ClassBinder<NetworkBehaviour>(state, "NetworkBehaviour")
      .Static("New", lua::ComponentConstructor<NetworkBehaviour>())
      .StaticField("_instance", [] { return NetworkBehaviour::_instance(); })
      .StaticField("FuncOnMapMessage", [] { return NetworkBehaviour::FuncOnMapMessage; })
      .StaticField("FuncOnMessageReceived", [] { return NetworkBehaviour::FuncOnMessageReceived; })
      .StaticField("PAK_SEND_HEADLEN", [] { return NetworkBehaviour::PAK_SEND_HEADLEN; })
      .StaticField(
          "NetLog1", [] { return NetworkBehaviour::NetLog1; },
          [](int value) { NetworkBehaviour::NetLog1 = value; })
      .Static("ConnectLogicServer", &NetworkBehaviour::ConnectLogicServer)
      .Static("Send2LogicServer",
              [](int id, std::string_view body) {
                // The span borrows the string's bytes for this call only. Its length comes from
                // size(), so a zero byte inside the body doesn't cut the message short.
                NetworkBehaviour::Send2LogicServer(
                    id, std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
              })
      .Static("Disconnect", &NetworkBehaviour::Disconnect)
      .Static("IsConnected", &NetworkBehaviour::IsConnected)
      .Static("NetStatu", &NetworkBehaviour::NetStatu)
      .Static("EnableDisconnectOnRecvTimeOut", &NetworkBehaviour::EnableDisconnectOnRecvTimeOut)
      .StaticField(
          "IsRecvTimeOut", [] { return NetworkBehaviour::IsRecvTimeOut; },
          [](bool value) { NetworkBehaviour::IsRecvTimeOut = value; })
      .StaticField(
          "ConnectTimeOut", [] { return NetworkBehaviour::ConnectTimeOut; },
          [](int64_t milliseconds) { NetworkBehaviour::ConnectTimeOut = milliseconds; })
      .Method("Connect",
              [](NetworkBehaviour& network, const std::string& host, int port,
                 const LuaFunction& result) {
                // The function is captured by value because the attempt may finish after this call
                // has returned. A nil function arrives empty and must not be called.
                network.Connect(host, port, [result](bool success) {
                  if (!result.IsEmpty()) result.Call1(lua::Value(success));
                });
              })
      .Method("ClearLuaBehaviour", &NetworkBehaviour::ClearLuaBehaviour)
      .Method("ReloadLuaBehaviour", &NetworkBehaviour::ReloadLuaBehaviour)
      // The body as a string; nil is a message without body.
      .Method("OnMessage", &NetworkBehaviour::OnMessage)
      .Method("OnMapMessage", &NetworkBehaviour::OnMapMessage);
}

}  // namespace orvessa
