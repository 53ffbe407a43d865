#pragma once

#include "core/net/GameMessage.h"
#include "platform/lua/LuaTable.h"

namespace lua {
class LuaState;
}

namespace orvessa {

// Messages cross as plain tables, as value types do: a head is {_id = , _len = , _zip = } and a
// message {_head = head, _messageBody = bytes as a string, nil when absent}. Missing head fields
// read as a new head's (-1, 0, 0).
lua::LuaTable TableFromMessageHead(lua::LuaState& state, const MessageHead& head);
MessageHead MessageHeadFromTable(const lua::LuaTable& table);
lua::LuaTable TableFromGameMessage(lua::LuaState& state, const GameMessage& message);
GameMessage GameMessageFromTable(const lua::LuaTable& table);

}  // namespace orvessa
