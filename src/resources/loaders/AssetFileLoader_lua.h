#pragma once

#include <string>
#include <type_traits>

#include "platform/engine/assets/AssetBundle.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/AssetFileLoader.h"

template <>
struct lua::SharedClass<orvessa::AssetFileLoader> : std::true_type {};

namespace orvessa {

// Binds the members of the asset-file loader (and of every loader) on the class table of T.
template <class T>
lua::SharedClassBinder<T>& BindAssetFileLoaderMembers(lua::SharedClassBinder<T>& binder) {
  BindLoaderMembers(binder)
      .Property("Asset", [](const T& loader) { return loader.Asset(); })
      .Property("AssetBundle", [](const T& loader) { return loader.AssetBundle(); })
      .StaticField("IsLoadingWorkerBusy", [] { return AssetFileLoader::IsLoadingWorkerBusy(); });
  return binder;
}

}  // namespace orvessa
