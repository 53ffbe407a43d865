#include <cstdint>
#include <span>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/net/GameNetwork.h"
#include "core/net/MessageDisp_lua.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"

namespace orvessa {

void RegisterGameNetwork(lua::LuaState& state) {
  using lua::LuaFunction;
  using Owned = lua::ScriptOwned<GameNetwork>;

  // The connection states, by name.
  lua::BindEnum<ConnectState>(state, "ConnectState",
                              {{"None", ConnectState::None},
                               {"Connecting", ConnectState::Connecting},
                               {"Connected", ConnectState::Connected}});

  lua::ClassBinder<Owned> binder(state, "GameNetwork");
  binder.Static("New", lua::OwnedConstructor<GameNetwork>())
      .StaticField("PAK_RECV_HEADLEN", [] { return GameNetwork::PAK_RECV_HEADLEN; })
      .Static("EmptyStream", [] { return GameNetwork::EmptyStream(); })
      .StaticField(
          "CostProfiler", [] { return GameNetwork::CostProfiler.load(); },
          [](bool value) { GameNetwork::CostProfiler = value; })
      // The address is numeric; the family is TcpSocket's (0 IPv4, the default; 1 IPv6).
      .Method(
          "Connect",
          [](Owned& network, const std::string& address, int port,
             GameNetwork::ConnectResult callback) {
            network.value.Connect(address, port, std::move(callback));
          },
          [](Owned& network, const std::string& address, int port,
             GameNetwork::ConnectResult callback, AddressFamily family) {
            network.value.Connect(address, port, std::move(callback), family);
          })
      .Method("IsConnected", [](const Owned& network) { return network.value.IsConnected(); })
      .Method("GetConnectState",
              [](const Owned& network) { return network.value.GetConnectState(); })
      .Method("Send",
              [](Owned& network, std::span<const uint8_t> frame) { network.value.Send(frame); })
      .Method("UpdateMessage", [](Owned& network) { return network.value.UpdateMessage(); })
      // The function receives (message id, body as a string; nil when absent).
      .Method("SetOnMessageCall",
              [](Owned& network, const LuaFunction& function) {
                if (function.IsEmpty()) {
                  network.value.SetOnMessageCall({});
                  return;
                }
                network.value.SetOnMessageCall([function](int id, const MessageBody& body) {
                  function.Call2(lua::Value(id), body ? lua::Value(*body) : lua::Value());
                });
              })
      .Method("CloseConnect", [](Owned& network) { network.value.CloseConnect(); })
      .Method("DropConnect", [](Owned& network) { network.value.DropConnect(); })
      .Method("Destroy", [](Owned& network) { network.value.Destroy(); })
      .Method("StartRecv", [](Owned& network) { network.value.StartRecv(); })
      // Write only, like every event slot: reading gives nil.
      .Property(
          "OnLostConnection", [](const Owned&) { return lua::Value(); },
          [](Owned& network, const LuaFunction& function) {
            network.value.OnLostConnection = lua::ToStringAction(function);
          });
  AddMessageDispMembers(binder);
}

}  // namespace orvessa
