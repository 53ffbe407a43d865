/*
 * Wraps a script function in a std::function that owns its own copy of the handle, and converts
 * the arguments of each notification to Lua values.
 */
#include "world/WorldFocusListener.h"

#include "platform/lua/Value.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

WorldFocusListener::Listener WorldFocusListener::Of(const lua::LuaFunction& function) {
  // The null std::function tests false, which lets World::SetFocusArea skip the notification.
  if (function.IsEmpty()) return nullptr;
  return [function](const std::shared_ptr<ProceduralLua>& object, int32_t areaId, int32_t kind) {
    const lua::Value script =
        object && object->_scriptLua.IsValid() ? lua::Value(object->_scriptLua) : lua::Value();
    function.Call({script, lua::Value(areaId), lua::Value(kind)});
  };
}

}  // namespace orvessa
