#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/KParticleSystemDep.h"

namespace orvessa {

void RegisterKParticleSystemDep(lua::LuaState& state) {
  // Made by KAssetDep.Create('KParticleSystemDep', component, path, assetName); the members are the
  // base's.
  lua::ClassBinder<KParticleSystemDep>(state, "KParticleSystemDep");
}

}  // namespace orvessa
