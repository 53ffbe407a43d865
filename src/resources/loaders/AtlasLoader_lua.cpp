/*
 * Registers AtlasLoader with Lua by binding the members common to asset-file loaders and adding
 * LoadAtlas.
 */
#include "resources/loaders/AtlasLoader_lua.h"

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"

namespace orvessa {

void RegisterAtlasLoader(lua::LuaState& state) {
  lua::SharedClassBinder<AtlasLoader> binder(state, "AtlasLoader");
  BindAssetFileLoaderMembers(binder).Static("LoadAtlas", &AtlasLoader::LoadAtlas);
}

}  // namespace orvessa
