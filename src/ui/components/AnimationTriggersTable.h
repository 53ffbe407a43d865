#pragma once

#include <string>

#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"
#include "platform/ui/AnimationTriggers.h"

// The four trigger names as the {normalTrigger =, highlightedTrigger =, pressedTrigger =,
// disabledTrigger =} table scripts read and assign; a name left out of an assigned table keeps
// the engine's default.
namespace orvessa::trigger_tables {

inline lua::LuaTable TableOf(lua::LuaState& state, const engine::ui::AnimationTriggers& triggers) {
  lua::LuaTable table = lua::LuaTable::New(state);
  table.Set("normalTrigger", lua::Value(triggers.normalTrigger));
  table.Set("highlightedTrigger", lua::Value(triggers.highlightedTrigger));
  table.Set("pressedTrigger", lua::Value(triggers.pressedTrigger));
  table.Set("disabledTrigger", lua::Value(triggers.disabledTrigger));
  return table;
}

inline engine::ui::AnimationTriggers TriggersOf(const lua::LuaTable& table) {
  engine::ui::AnimationTriggers triggers;
  triggers.normalTrigger = table.TryGet<std::string>("normalTrigger", triggers.normalTrigger);
  triggers.highlightedTrigger =
      table.TryGet<std::string>("highlightedTrigger", triggers.highlightedTrigger);
  triggers.pressedTrigger = table.TryGet<std::string>("pressedTrigger", triggers.pressedTrigger);
  triggers.disabledTrigger = table.TryGet<std::string>("disabledTrigger", triggers.disabledTrigger);
  return triggers;
}

}  // namespace orvessa::trigger_tables
