#include <string>

#include "core/CoreSubsystem.h"
#include "core/lua/LuaTools.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A script reads the value in whatever kind it holds; nil when the table holds none.
void RegisterLuaTools(lua::LuaState& state) {
  lua::ClassBinder<>(state, "LuaTools")
      .Static("GetTablePropty", [](const lua::LuaTable& table, const std::string& name) {
        return LuaTools::GetTablePropty<lua::Value>(table, name).value_or(lua::Value());
      });
}

}  // namespace orvessa
