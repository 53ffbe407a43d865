#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/KImageDep.h"

namespace orvessa {

void RegisterKImageDep(lua::LuaState& state) {
  // Made by KAssetDep.Create('KImageDep', component, path, assetName); the members are the base's.
  lua::ClassBinder<KImageDep>(state, "KImageDep");
}

}  // namespace orvessa
