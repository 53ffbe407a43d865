#pragma once

#include <any>
#include <string>
#include <utility>

#include "core/net/GameMessage_lua.h"
#include "core/net/MessageDisp.h"
#include "platform/lua/Lua.h"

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

// MessageDisp's members on the class of a script-owned T (MessageDisp itself or a class
// derived from it): the proxy classes of different script-owned types share no base, so each
// such class carries them.
template <class T>
void AddMessageDispMembers(lua::ClassBinder<lua::ScriptOwned<T>>& binder) {
  using Owned = lua::ScriptOwned<T>;
  binder
      .Method("SetProcessor",
              [](Owned& disp, int id, const lua::LuaFunction& function) {
                disp.value.SetProcessor(id, ScriptMessageProcessor(function));
              })
      .Method("RemoveProcessor", [](Owned& disp, int id) { disp.value.RemoveProcessor(id); })
      .Method("RemoveAllProcessor", [](Owned& disp) { disp.value.RemoveAllProcessor(); })
      .Method("DealMessage",
              [](Owned& disp, const lua::LuaTable& message, const lua::Value& param) {
                disp.value.DealMessage(
                    message.IsEmpty() ? GameMessage() : GameMessageFromTable(message),
                    std::any(param));
              })
      .Method("LogInfo", [](Owned& disp, std::string text) { disp.value.LogInfo(std::move(text)); })
      .Method("LogWarning",
              [](Owned& disp, std::string text) { disp.value.LogWarning(std::move(text)); })
      .Method("LogError",
              [](Owned& disp, std::string text) { disp.value.LogError(std::move(text)); })
      .Method("LogPanel",
              [](Owned& disp, std::string text) { disp.value.LogPanel(std::move(text)); })
      .Method("EventEmit",
              [](Owned& disp, std::string name) { disp.value.EventEmit(std::move(name)); })
      .Method("HandleEvents", [](Owned& disp) { disp.value.HandleEvents(); })
      .Method("LogToConsole", [](Owned& disp) { disp.value.LogToConsole(); });
}

}  // namespace orvessa
