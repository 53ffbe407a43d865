#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/KTextDep.h"

namespace orvessa {

void RegisterKTextDep(lua::LuaState& state) {
  // Made by KAssetDep.Create('KTextDep', component, path, assetName); the members are the base's.
  lua::ClassBinder<KTextDep>(state, "KTextDep");
}

}  // namespace orvessa
