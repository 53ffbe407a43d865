#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/KAudioSourceDep.h"

namespace orvessa {

void RegisterKAudioSourceDep(lua::LuaState& state) {
  // Made by KAssetDep.Create('KAudioSourceDep', component, path, assetName); the members are the
  // base's.
  lua::ClassBinder<KAudioSourceDep>(state, "KAudioSourceDep");
}

}  // namespace orvessa
