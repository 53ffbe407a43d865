/*
 * Exposes the connection class to Lua: the ConnectState values first, then GameNetwork with its
 * constructor, static fields, methods and one event slot. The entries are thin lambdas that
 * forward to C++, so the networking itself stays in GameNetwork. Data goes the other way through
 * two entries that take a Lua function, the message callback and the lost-connection slot, which
 * turn it into something the network can call.
 */
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/net/GameNetwork.h"
#include "core/net/MessageDisp_lua.h"
#include "platform/lua/EnumTable.h"

namespace orvessa {

void RegisterGameNetwork(lua::LuaState& state) {
  using lua::LuaFunction;

  // The connection states, by name.
  lua::BindEnum<ConnectState>(state, "ConnectState",
                              {{"None", ConnectState::None},
                               {"Connecting", ConnectState::Connecting},
                               {"Connected", ConnectState::Connected}});

  // The binder is a named local, not a temporary, because AddMessageDispMembers extends the same
  // binding at the end. CostProfiler is a static member, so a script that sets it changes it for
  // all connections at once.
  lua::SharedClassBinder<GameNetwork> binder(state, "GameNetwork");
  binder.Static("New", [] { return std::make_shared<GameNetwork>(); })
      .StaticField("PAK_RECV_HEADLEN", [] { return GameNetwork::PAK_RECV_HEADLEN; })
      .StaticField("EmptyStream", [] { return GameNetwork::EmptyStream(); })
      .StaticField(
          "CostProfiler", [] { return GameNetwork::CostProfiler.load(); },
          [](bool value) { GameNetwork::CostProfiler = value; })
      // The address is numeric; the family is TcpSocket's (0 IPv4, the default; 1 IPv6).
      .Method(
          "Connect",
          [](GameNetwork& network, const std::string& address, int port,
             const GameNetwork::ConnectResult& callback) {
            // With three arguments the family is left out of the call, so the default stays
            // defined in one place, on the C++ side.
            network.Connect(address, port, callback);
          },
          [](GameNetwork& network, const std::string& address, int port,
             const GameNetwork::ConnectResult& callback,
             AddressFamily family) { network.Connect(address, port, callback, family); })
      .Method("IsConnected", [](const GameNetwork& network) { return network.IsConnected(); })
      .Method("GetConnectState",
              [](const GameNetwork& network) { return network.GetConnectState(); })
      .Method("Send",
              [](GameNetwork& network, std::span<const uint8_t> frame) { network.Send(frame); })
      .Method("UpdateMessage", [](GameNetwork& network) { return network.UpdateMessage(); })
      // The function receives (message id, body as a string; nil when absent).
      .Method("SetOnMessageCall",
              [](GameNetwork& network, const LuaFunction& function) {
                // An empty function clears the callback; wrapping it would leave the network
                // holding a callback with nothing behind it.
                if (function.IsEmpty()) {
                  network.SetOnMessageCall({});
                  return;
                }
                // The function is captured by copy, since the parameter is a reference and
                // messages arrive after this call has returned.
                network.SetOnMessageCall([function](int id, const MessageBody& body) {
                  function.Call2(lua::Value(id), body ? lua::Value(*body) : lua::Value());
                });
              })
      .Method("CloseConnect", [](GameNetwork& network) { network.CloseConnect(); })
      .Method("DropConnect", [](GameNetwork& network) { network.DropConnect(); })
      .Method("Destroy", [](GameNetwork& network) { network.Destroy(); })
      .Method("StartRecv", [](GameNetwork& network) { network.StartRecv(); })
      // Write only, like every event slot: reading gives nil.
      .Property(
          "OnLostConnection", [](const GameNetwork&) { return lua::Value(); },
          [](GameNetwork& network, const LuaFunction& function) {
            network.OnLostConnection = lua::ToStringAction(function);
          });
  AddMessageDispMembers(binder);
}

}  // namespace orvessa
