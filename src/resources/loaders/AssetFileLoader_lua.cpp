/*
 * Registers the asset-file loader with Lua: the members it shares with its subclasses come from
 * BindAssetFileLoaderMembers, and the static loads and the singleWoker constant are added on top.
 */
#include "resources/loaders/AssetFileLoader_lua.h"

#include <string>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"

namespace orvessa {

void RegisterAssetFileLoader(lua::LuaState& state) {
  lua::SharedClassBinder<AssetFileLoader> binder(state, "AssetFileLoader");
  BindAssetFileLoaderMembers(binder)
      .Static("Load", &AssetFileLoader::Load)
      .Static("LoadAssetBundle", &AssetFileLoader::LoadAssetBundle)
      .Static("LoadAssetBundleAsync", &AssetFileLoader::LoadAssetBundleAsync)
      .StaticField("singleWoker", [] { return AssetFileLoader::singleWoker; });
}

}  // namespace orvessa
