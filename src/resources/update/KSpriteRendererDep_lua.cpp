#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/KSpriteRendererDep.h"

namespace orvessa {

void RegisterKSpriteRendererDep(lua::LuaState& state) {
  // Made by KAssetDep.Create('KSpriteRendererDep', component, path, assetName); the members are the
  // base's.
  lua::ClassBinder<KSpriteRendererDep>(state, "KSpriteRendererDep");
}

}  // namespace orvessa
