#pragma once

#include <memory>
#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "platform/lua/Value.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/loaders/AssetFileLoader_lua.h"
#include "resources/loaders/AtlasLoader_lua.h"
#include "resources/loaders/HotBytesLoader.h"
#include "resources/loaders/KWWWLoader.h"
#include "resources/loaders/NormalBundleLoader.h"
#include "resources/loaders/SceneLoader.h"
#include "resources/loaders/StaticAssetLoader.h"
#include "resources/loaders/typed/KLuaProgressLoader_lua.h"

// Loaders cross to the scripts as shared objects of their own class (their bindings declare
// the same), so a script's loader is found by trying the classes the loading screen tracks.
template <>
struct lua::SharedClass<orvessa::SceneLoader> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::AssetBundleLoader> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::StaticAssetLoader> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::HotBytesLoader> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::KWWWLoader> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::NormalBundleLoader> : std::true_type {};

namespace orvessa {

// The loader a script passed, whatever its class; null for anything else.
std::shared_ptr<AbstractResourceLoader> ScriptLoaderOf(const lua::Value& value);

}  // namespace orvessa
