#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/KUGUIDep.h"

namespace orvessa {

void RegisterKUGUIDep(lua::LuaState& state) {
  // Made by KAssetDep.Create('KUGUIDep', component, path, assetName); the members are the base's.
  lua::ClassBinder<KUGUIDep>(state, "KUGUIDep");
}

}  // namespace orvessa
