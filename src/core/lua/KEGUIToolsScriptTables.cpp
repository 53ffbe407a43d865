/*
 * Reads and stores the Lua tables attached to scene objects by forwarding to LuaBehaviour and
 * LuaUINode.
 */
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaUINode.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

namespace {

// What the scripts' log shows when the object a lookup needs is missing.
constexpr const char* kNoObject = "Not found param 1#";

}  // namespace

lua::LuaTable KEGUITools::GetLuaBehaviour(const engine::SceneObject* object) {
  return LuaBehaviour::FindTable(object);
}

lua::LuaTable KEGUITools::GetLuaBehaviour(const engine::Component* component) {
  // The component is tested first because its scene object is read through it; null gives an empty
  // table and no log line.
  return component ? LuaBehaviour::FindTable(component->GetSceneObject()) : lua::LuaTable();
}

lua::LuaTable KEGUITools::GetNodeLuaTab(const engine::SceneObject* object) {
  if (!object) {
    // LuaLog throws when there is no open Lua state or printd is not a function, and the empty
    // table is then not returned.
    LuaLog(kNoObject);
    return {};
  }
  return LuaUINode::GetTable(object);
}

void KEGUITools::SetNodeLuaTab(engine::SceneObject* object, const lua::LuaTable& table) {
  // Null is not tested here: a false result from SetTable is what triggers the message.
  if (!LuaUINode::SetTable(object, table)) LuaLog(kNoObject);
}

}  // namespace orvessa
