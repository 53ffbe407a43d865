#pragma once

#include <any>
#include <string>
#include <utility>

#include "core/net/GameMessage_lua.h"
#include "core/net/MessageDisp.h"
#include "platform/lua/Lua.h"

namespace orvessa {
class GameNetwork;
}  // namespace orvessa

// Dispatchers and connections are objects the scripts hold.
template <>
struct lua::SharedClass<orvessa::MessageDisp> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::GameNetwork> : std::true_type {};

namespace orvessa {

// A script function as a message processor: it receives the body (a string, nil when absent)
// and the parameter DealMessage was given (nil when it came from the engine side).
inline MessageDisp::MessageProcessor ScriptMessageProcessor(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return {};
  return [function](const MessageBody& body, const std::any& param) {
    const lua::Value* scriptParam = std::any_cast<lua::Value>(&param);
    function.Call2(body ? lua::Value(*body) : lua::Value(),
                   scriptParam ? *scriptParam : lua::Value());
  };
}

// MessageDisp's members on the class of T (MessageDisp itself or a class derived from it):
// shared classes have no bases, so each such class carries them.
template <class T>
void AddMessageDispMembers(lua::SharedClassBinder<T>& binder) {
  binder
      .Method("SetProcessor",
              [](T& disp, int id, const lua::LuaFunction& function) {
                disp.SetProcessor(id, ScriptMessageProcessor(function));
              })
      .Method("RemoveProcessor", [](T& disp, int id) { disp.RemoveProcessor(id); })
      .Method("RemoveAllProcessor", [](T& disp) { disp.RemoveAllProcessor(); })
      .Method("DealMessage",
              [](T& disp, const lua::LuaTable& message, const lua::Value& param) {
                disp.DealMessage(message.IsEmpty() ? GameMessage() : GameMessageFromTable(message),
                                 std::any(param));
              })
      .Method("LogInfo", [](T& disp, std::string text) { disp.LogInfo(std::move(text)); })
      .Method("LogWarning", [](T& disp, std::string text) { disp.LogWarning(std::move(text)); })
      .Method("LogError", [](T& disp, std::string text) { disp.LogError(std::move(text)); })
      .Method("LogPanel", [](T& disp, std::string text) { disp.LogPanel(std::move(text)); })
      .Method("EventEmit", [](T& disp, std::string name) { disp.EventEmit(std::move(name)); })
      .Method("HandleEvents", [](T& disp) { disp.HandleEvents(); })
      .Method("LogToConsole", [](T& disp) { disp.LogToConsole(); });
}

}  // namespace orvessa
