/*
 * Makes the ticker usable from Lua. The converters at the top turn its messages, slots and queued
 * showings into fresh tables, and the registration function binds them as properties next to the
 * plain fields and methods. The tables are built at each read, so a script has to read a property
 * again to see later progress.
 */
#include <cstdint>
#include <memory>

#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/Stack.h"
#include "platform/lua/ValueStack.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/MarqueeHelper2.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace marquee_tables {

using lua::LuaTable;
using lua::Value;
using Ticker = MarqueeHelper2;

// A colour as the scripts' Color value.
Value ColorValue(lua::LuaState& state, const engine::Color& color) {
  lua_State* L = state.Raw();
  // Without a raw Lua state there is nothing to push on, and the caller gets an empty value.
  if (!L) return {};
  // Reserves the one stack place the push needs. The pop below restores the stack height, so the
  // conversion leaves nothing behind.
  luaL_checkstack(L, 1, "color");
  lua::Stack<engine::Color>::Push(L, color);
  Value result = lua::ReadValue(L, -1);
  lua_pop(L, 1);
  return result;
}

// A message as {content, color, loopCount, assigned, onShownAction}; nil for none.
Value MessageValue(lua::LuaState& state, const std::shared_ptr<Ticker::MarqueeMsgItem>& message) {
  if (!message) return {};
  // A new table for each call: the same message read through a slot and through messageList gives
  // two tables that do not compare equal. The private owed count is not passed on.
  LuaTable table = LuaTable::New(state);
  table.Set("content", Value(message->content));
  table.Set("color", ColorValue(state, message->color));
  table.Set("loopCount", Value(message->loopCount));
  table.Set("assigned", Value(message->assigned));
  table.Set("onShownAction", Value(message->onShownAction));
  return Value(table);
}

// The text and anim entries are made from the slot's references, so they lead to the label and
// tween themselves, while flag and startFrame are plain numbers. The flag goes out as an integer.
Value SlotValue(lua::LuaState& state, const Ticker::MarqueeTextComp& slot) {
  LuaTable table = LuaTable::New(state);
  table.Set("text", Value(slot.text));
  table.Set("anim", Value(slot.anim));
  table.Set("msg", MessageValue(state, slot.msg));
  table.Set("flag", Value(static_cast<int64_t>(slot.flag)));
  table.Set("startFrame", Value(slot.startFrame));
  return Value(table);
}

// The index counts from 0, unlike the array positions: the first showing of a message has index 0
// even when it stands at position 1.
Value ShowingValue(lua::LuaState& state, const Ticker::MarqueeAssignItem& showing) {
  LuaTable table = LuaTable::New(state);
  table.Set("msg", MessageValue(state, showing.msg));
  table.Set("index", Value(showing.index));
  return Value(table);
}

// An array of `records` turned into tables by `convert`.
template <class Records, class Convert>
LuaTable ArrayOf(lua::LuaState& state, const Records& records, Convert convert) {
  // Positions start at 1, as Lua arrays do, and follow the container's order. Two records fill
  // keys 1 and 2; no records give an empty table, not nil.
  LuaTable array = LuaTable::New(state);
  int64_t position = 1;
  for (const auto& record : records) array.Set(position++, convert(state, record));
  return array;
}

}  // namespace marquee_tables

// Add and ClearAll are bound through pointers to virtual members, so an override in a derived
// ticker is the one that runs. The three record properties get a reader and no writer.
void RegisterMarqueeHelper2(lua::LuaState& state) {
  using Ticker = MarqueeHelper2;
  using Flag = Ticker::MarqueeCompFlag;
  namespace tables = marquee_tables;
  lua::BindEnum<Flag>(
      state, "MarqueeHelper2.MarqueeCompFlag",
      {{"Idle", Flag::Idle}, {"Playing", Flag::Playing}, {"Finshed", Flag::Finshed}});
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Ticker> binder(state, "MarqueeHelper2");
  BindField(binder, "itemTemplate", &Ticker::itemTemplate);
  BindField(binder, "clonedParent", &Ticker::clonedParent);
  BindField(binder, "background", &Ticker::background);
  BindField(binder, "itemCount", &Ticker::itemCount);
  BindField(binder, "spaceRate", &Ticker::spaceRate);
  BindField(binder, "animInOut", &Ticker::animInOut);
  BindField(binder, "showing", &Ticker::showing);
  BindField(binder, "freezeTime", &Ticker::freezeTime);
  BindField(binder, "isplaying", &Ticker::isplaying);
  binder
      .Static("New", lua::ComponentConstructor<Ticker>())
      // The records read as tables, copied at each reading: the ticker's own state cannot be
      // changed through them. The slots are nil until they are made.
      .Property("items",
                [owner](const Ticker& ticker) -> lua::Value {
                  // Slots that were never made read as nil, while the two lists below read as
                  // empty tables.
                  if (ticker.items().empty()) return {};
                  return lua::Value(tables::ArrayOf(*owner, ticker.items(), tables::SlotValue));
                })
      .Property("messageList",
                [owner](const Ticker& ticker) {
                  return tables::ArrayOf(*owner, ticker.messageList(), tables::MessageValue);
                })
      .Property("assignedQueue",
                [owner](const Ticker& ticker) {
                  // One message can fill several entries: three waiting showings of it give three
                  // tables with indexes such as 0, 1 and 2, each with its own msg table.
                  return tables::ArrayOf(*owner, ticker.assignedQueue(), tables::ShowingValue);
                })
      .Method("Add", &Ticker::Add)
      .Method("ClearAll", &Ticker::ClearAll);
}

}  // namespace orvessa
