/*
 * Converts message heads and messages between C++ structs and plain Lua tables, and registers a
 * New function for each in the script state. Both New functions fill a struct first and pass it to
 * the same table writers, so tables built by scripts and by C++ have one shape.
 */
#include "core/net/GameMessage_lua.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "core/CoreSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

using lua::LuaTable;
using lua::Value;

LuaTable TableFromMessageHead(lua::LuaState& state, const MessageHead& head) {
  LuaTable table = LuaTable::New(state);
  table.Set("_id", Value(head._id));
  table.Set("_len", Value(head._len));
  table.Set("_zip", Value(head._zip));
  return table;
}

MessageHead MessageHeadFromTable(const LuaTable& table) {
  const MessageHead empty;
  MessageHead head;
  head._id = table.TryGet<int>("_id", empty._id);
  head._len = table.TryGet<int>("_len", empty._len);
  // The cast keeps the low 8 bits: 1 stays 1, but 256 becomes 0.
  head._zip = static_cast<uint8_t>(table.TryGet<int>("_zip", empty._zip));
  return head;
}

LuaTable TableFromGameMessage(lua::LuaState& state, const GameMessage& message) {
  LuaTable table = LuaTable::New(state);
  table.Set("_head", Value(TableFromMessageHead(state, message._head)));
  // A null body leaves the key unset, so it reads back as null.
  if (message._messageBody) table.Set("_messageBody", Value(*message._messageBody));
  return table;
}

GameMessage GameMessageFromTable(const LuaTable& table) {
  GameMessage message;
  const Value head = table.Get("_head");
  // A head of another kind, say a number, is skipped and leaves -1, 0, 0.
  if (head.GetKind() == Value::Kind::Table) message._head = MessageHeadFromTable(head.AsTable());
  const Value body = table.Get("_messageBody");
  if (body.GetKind() == Value::Kind::String) {
    const std::string& bytes = body.AsString();
    // Copies the bytes; an empty string gives a non-null body of length 0, distinct from an absent
    // one.
    message._messageBody = std::make_shared<const Bytes>(bytes.begin(), bytes.end());
  }
  return message;
}

void RegisterGameMessage(lua::LuaState& state) {
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<>(state, "MessageHead")
      .Static("New",
              [owner](std::optional<int> id, std::optional<int> length, std::optional<int> zip) {
                MessageHead head;
                // An absent argument keeps the new head's value: an id of 7 alone gives 7, 0, 0.
                head._id = id.value_or(head._id);
                head._len = length.value_or(head._len);
                head._zip = static_cast<uint8_t>(zip.value_or(head._zip));
                return TableFromMessageHead(*owner, head);
              });
  lua::ClassBinder<>(state, "GameMessage")
      .Static("New", [owner](const LuaTable& head, const MessageBody& body) {
        GameMessage message;
        if (!head.IsEmpty()) message._head = MessageHeadFromTable(head);
        message._messageBody = body;
        return TableFromGameMessage(*owner, message);
      });
}

}  // namespace orvessa
