/*
 * Adds the two template path lookups to the Lua table "Helper", under the same registrant name as
 * the other resource helpers.
 */
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/helper/HelperPrefabPaths.h"

namespace orvessa {

void RegisterHelperPrefabPaths(lua::LuaState& state) {
  lua::ClassBinder<>(state, "Helper", lua::Registrant{"resources"})
      .Static("GetFullPath", &HelperPrefabPaths::GetFullPath)
      .Static("GetEffectPath", &HelperPrefabPaths::GetEffectPath);
}

}  // namespace orvessa
