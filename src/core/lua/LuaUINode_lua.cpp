#include "platform/lua/Lua.h"
#include "core/CoreSubsystem.h"
#include "core/lua/LuaUINode.h"

namespace orvessa {

void RegisterLuaUINode(lua::LuaState& state) {
  using lua::LuaTable;
  lua::ClassBinder<LuaUINode>(state, "LuaUINode")
      .Property(
          "luaTable", [](const LuaUINode& node) { return node.luaTable; },
          [](LuaUINode& node, const LuaTable& table) { node.luaTable = table; })
      .Method("OnSpawn", &LuaUINode::OnSpawn)
      .Method("OnUnSpawn", &LuaUINode::OnUnSpawn)
      .Static("GetTable", [](engine::SceneObject* object) { return LuaUINode::GetTable(object); })
      .Static("SetTable", &LuaUINode::SetTable);
}

}  // namespace orvessa
