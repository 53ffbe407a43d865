#include <cstdint>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperBindings.h"

namespace orvessa {

namespace {

// A flag as a readable and writable field of the class table.
template <class T>
void BindFlag(lua::ClassBinder<>& binder, const std::string& name, T& flag) {
  binder.StaticField(
      name, [&flag] { return flag; }, [&flag](T value) { flag = value; });
}

}  // namespace

void BindDownLoadHelperVersions(lua::ClassBinder<>& binder) {
  using H = DownLoadHelper;
  BindFlag(binder, "IsDownloading", H::IsDownloading);
  BindFlag(binder, "IsUpdatedI18N", H::IsUpdatedI18N);
  BindFlag(binder, "IsUpdatedManifest", H::IsUpdatedManifest);
  BindFlag(binder, "IsUpdateServData", H::IsUpdateServData);
  BindFlag(binder, "IsNewInstall", H::IsNewInstall);
  BindFlag(binder, "IsGameLoggedIn", H::IsGameLoggedIn);
  BindFlag(binder, "IsGameReady", H::IsGameReady);
  BindFlag(binder, "IsMainLoaded", H::IsMainLoaded);
  BindFlag(binder, "IsUpdateBundleDict", H::IsUpdateBundleDict);
  BindFlag(binder, "IsFirstSceneInitFinished", H::IsFirstSceneInitFinished);
  BindFlag(binder, "IsReloadLuaModule", H::IsReloadLuaModule);
  BindFlag(binder, "IsReconnectCoroutine", H::IsReconnectCoroutine);
  binder.Static("LoadLocalVersion", &H::LoadLocalVersion);
  binder.Static("SaveLocalVersion", &H::SaveLocalVersion);
}

}  // namespace orvessa
