/*
 * Binds the sheet loader for Lua, with the members common to asset loaders first and then its own,
 * handing the sprite list out wrapped as a LoaderResult.
 */
#include <type_traits>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/AssetFileLoader_lua.h"
#include "sprites/SpriteSheetLoader.h"
#include "sprites/SpritesSubsystem.h"

// Must be declared before the binder below is instantiated.
template <>
struct lua::SharedClass<orvessa::SpriteSheetLoader> : std::true_type {};

namespace orvessa {

void RegisterSpriteSheetLoader(lua::LuaState& state) {
  lua::SharedClassBinder<SpriteSheetLoader> binder(state, "SpriteSheetLoader");
  BindAssetFileLoaderMembers(binder)
      .Static("LoadSheet", &SpriteSheetLoader::LoadSheet)
      .Property("SpriteArray",
                [](const SpriteSheetLoader& loader) { return LoaderResult(loader.SpriteArray()); });
}

}  // namespace orvessa
