#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

// The controller that binds one window instance to its window table, which the toolkit's
// lookups read (KEGUITools::GetBaseUILua). The window's script is imported by name; its
// "New" with the controller makes the window table, whose outlets are then bound. The window
// manager's loading and opening of windows come with the window manager; until then the
// window's names and its table are handed in (SetWindowScript, SetLuaTable).
class LuaUIController : public engine::Behaviour {
  ENGINE_COMPONENT(LuaUIController)

 public:
  // The window table; empty (nil) while the window's script has not been bound.
  const lua::LuaTable& GetLua() const { return luaTable_; }
  // Binds the window table; an empty handle unbinds it.
  void SetLuaTable(lua::LuaTable table) { luaTable_ = std::move(table); }
  // The window's template name and the module name of its script ("UI/Login").
  void SetWindowScript(std::string templateName, std::string scriptName);

  // The arguments of the window's last opening, in order.
  const std::vector<lua::Value>& LastOnOpenArgs() const { return lastOnOpenArgs_; }

  // Forgets the window table, marks the script as not initialised and removes the script's
  // name from the Lua host's import cache, so that the next initialisation imports it again.
  void ClearLuaTableCache();
  // Initialises the window's script again (import, its "New" with this controller, outlet
  // binding); when that gives a table, calls its "OnOpen" with the table and `args`, or logs
  // an error when it has none. `args` become the last opening's arguments.
  void ReloadLua(std::vector<lua::Value> args);

 private:
  // Imports the script and binds the table "New" gives; false when there is none.
  bool InitLuaScript();

  lua::LuaTable luaTable_;
  std::string templateName_;
  std::string scriptName_;
  std::vector<lua::Value> lastOnOpenArgs_;
  bool isLuaInited_ = false;
};

}  // namespace orvessa
