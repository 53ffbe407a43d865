#include "core/lua/LuaUINode.h"

namespace orvessa {

const engine::TypeInfo& LuaUINode::StaticType() {
  static const engine::TypeInfo type("LuaUINode", &SpawnBehaviour::StaticType(),
                                     [] { return std::make_unique<LuaUINode>(); });
  return type;
}

lua::LuaTable LuaUINode::GetTable(const engine::SceneObject* object) {
  if (!object) return {};
  const LuaUINode* node = object->GetComponent<LuaUINode>();
  return node ? node->luaTable : lua::LuaTable();
}

bool LuaUINode::SetTable(engine::SceneObject* object, const lua::LuaTable& table) {
  if (!object) return false;
  object->GetOrAddComponent<LuaUINode>()->luaTable = table;
  return true;
}

}  // namespace orvessa
