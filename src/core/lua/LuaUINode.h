#pragma once

#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "resources/cache/SpawnBehaviour.h"

namespace orvessa {

// A plain script-table slot on a pooled interface node. Taking the node back into its pool
// drops the table, so a node handed out again starts clean.
class LuaUINode : public SpawnBehaviour {
  ENGINE_COMPONENT(LuaUINode)

 public:
  lua::LuaTable luaTable;

  void OnSpawn() override {}
  void OnUnSpawn() override { luaTable = {}; }

  // The table on `object`'s node; empty when it has no node (or there is no object).
  static lua::LuaTable GetTable(const engine::SceneObject* object);
  // Stores the table on `object`'s node, adding the node when it has none. False, doing
  // nothing, without an object.
  static bool SetTable(engine::SceneObject* object, const lua::LuaTable& table);
};

}  // namespace orvessa
