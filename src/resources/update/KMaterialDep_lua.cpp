#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/KMaterialDep.h"

namespace orvessa {

void RegisterKMaterialDep(lua::LuaState& state) {
  // Made by KAssetDep.Create('KMaterialDep', component, path, assetName); the members are the
  // base's.
  lua::ClassBinder<KMaterialDep>(state, "KMaterialDep");
}

}  // namespace orvessa
