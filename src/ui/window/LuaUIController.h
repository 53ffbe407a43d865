#pragma once

#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The controller that binds one window instance to its window table. Here it only holds
// that table, which the toolkit's lookups read (KEGUITools::GetBaseUILua). Importing the
// window script, binding its outlets and the window's life cycle come with the window
// manager; until then the table is handed in through SetLuaTable.
class LuaUIController : public engine::Behaviour {
  ENGINE_COMPONENT(LuaUIController)

 public:
  // The window table; empty (nil) while the window's script has not been bound.
  const lua::LuaTable& GetLua() const { return luaTable_; }
  // Binds the window table; an empty handle unbinds it.
  void SetLuaTable(lua::LuaTable table) { luaTable_ = std::move(table); }

 private:
  lua::LuaTable luaTable_;
};

}  // namespace orvessa
