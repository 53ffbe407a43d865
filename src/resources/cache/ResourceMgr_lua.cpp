/*
 * Registers the asset cache and its record type with a script state. Most entries bind the member
 * function directly; lambdas are used where an overload must be picked, a callback passed on, a
 * routine started or a loader type converted. Records cross as shared objects, so a script can
 * still hold one after the cache has dropped it, by which time its loader has been given back.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AssetFileLoader_lua.h"

// A cache record crosses as an object the scripts hold.
template <>
struct lua::SharedClass<orvessa::ResourceMgr::ResourceItem> : std::true_type {};

namespace orvessa {

// ResourceMgr.Instance (nil before the cache's component has woken) carries the cache's
// operations: mgr:LoadObj(path), mgr:LoadAsync(path, f) (f(asset)), mgr:InstantiateObj(path or
// template), mgr:InstantiateAsyncSlack(path, f), mgr:DestroyObj(obj), mgr:GetStats(f) (f(loads,
// records, clones)), mgr:InitAync() (started on the cache's component; the routine handle) ...
void RegisterResourceMgr(lua::LuaState& state) {
  using Mgr = ResourceMgr;
  using Item = ResourceMgr::ResourceItem;
  using Callback = Mgr::LoadCallback;

  // The unload period goes through static functions, so scripts can read and set it without an
  // instance.
  lua::ClassBinder<Mgr>(state, "ResourceMgr")
      .StaticField("Instance", [] { return Mgr::Instance(); })
      .StaticField("PrefabUnloadUnusedTime", &Mgr::PrefabUnloadUnusedTime,
                   &Mgr::SetPrefabUnloadUnusedTime)
      .Property("IsInited", &Mgr::IsInited, &Mgr::SetIsInited)
      .Property("EnableLoadRecorde", &Mgr::EnableLoadRecorde, &Mgr::SetEnableLoadRecorde)
      .Method("LoadObj", &Mgr::LoadObj)
      .Method("LoadAsync", [](Mgr& self, const std::string& path,
                              const Callback& callback) { self.LoadAsync(path, callback); })
      .Method("IsInCache", &Mgr::IsInCache)
      .Method("LoadAllImmediate", &Mgr::LoadAllImmediate)
      .Method("FindPrefabFull", &Mgr::FindPrefabFull)
      // Overloads by argument kind: an asset path, or a loaded template.
      .Method(
          "InstantiateObj",
          [](Mgr& self, const std::string& path) { return self.InstantiateObj(path); },
          [](Mgr& self, engine::Object* prefab) { return self.InstantiateObj(prefab); })
      .Method("InstantiateAsync",
              [](Mgr& self, const std::string& path, const Callback& callback) {
                // The callback is copied into the request, which can outlive this call. It may
                // also run before the call returns, when an idle pooled instance or a live
                // template record exists.
                self.InstantiateAsync(path, callback);
              })
      .Method("InstantiateAsyncSlack",
              [](Mgr& self, const std::string& path, const Callback& callback) {
                // Only an idle pooled instance answers inside this call; a cached template still
                // waits for the clone queue. Misses 1 to 10 reload the template, and the eleventh
                // hands the callback null.
                self.InstantiateAsyncSlack(path, callback);
              })
      .Method("InstantiateAsyncSlack2",
              [](Mgr& self, const std::string& path, const Callback& callback) {
                // Even an idle pooled instance waits for the late tick here. That tick serves
                // these requests before the clones, so a request with a cached template can finish
                // within one tick if both caps allow.
                self.InstantiateAsyncSlack2(path, callback);
              })
      .Method("SetInstanceAsynNum", &Mgr::SetInstanceAsynNum)
      .Method("DestroyObj", &Mgr::DestroyObj)
      .Method("UnloadObj", &Mgr::UnloadObj)
      .Method("ReleaseAsset", &Mgr::ReleaseAsset)
      .Method("QuickCollectResouce", &Mgr::QuickCollectResouce)
      .Method("ForceReleaseResouceItems", &Mgr::ForceReleaseResouceItems)
      .Method("ForceReleseLoader", &Mgr::ForceReleseLoader)
      .Method("ForceReleasePrefabPool", &Mgr::ForceReleasePrefabPool)
      .Method("InitLauncher", &Mgr::InitLauncher)
      .Method("InitAync", [](Mgr& self) { return StartMemberRoutine(self, self.InitAync()); })
      .Method("Init", &Mgr::Init)
      .Method("ResetBundleDict", &Mgr::ResetBundleDict)
      .Method("Reset", &Mgr::Reset)
      .Method("GetStats",
              [](Mgr& self, const std::function<void(int32_t, int32_t, int32_t)>& callback) {
                self.GetStats(callback);
              })
      .Method("FindObject", &Mgr::FindObject)
      .Method("FindResouceItem", &Mgr::FindResouceItem)
      .Method("PrintPoolToLogFile", &Mgr::PrintPoolToLogFile);

  // ResourceMgr.ResourceItem.New(asset, loader) (loader may be nil); item:Name(),
  // item:UpdateLastLoadTime(), item:Release(), item:OnLost(), item:AbObject(),
  // item:LastLoadTime(), item:Loader().
  lua::SharedClassBinder<Item>(state, "ResourceMgr.ResourceItem")
      .Static("New",
              [](engine::Object* asset, std::shared_ptr<AssetFileLoader> loader) {
                // The new record is stamped with the current time but not entered in the cache
                // map, so no unload pass drops it. The script must call Release() itself, as
                // destroying the record does not give the loader reference back.
                return std::make_shared<Item>(asset, std::move(loader));
              })
      .Method("UpdateLastLoadTime", &Item::UpdateLastLoadTime)
      .Method("Release", &Item::Release)
      .Method("Name", &Item::Name)
      .Method("OnLost", &Item::OnLost)
      .Method("AbObject", &Item::AbObject)
      .Method("LastLoadTime", &Item::LastLoadTime)
      // The cache's loaders are asset-file loaders.
      .Method("Loader", [](const Item& item) {
        // Empty for a record from an index bundle or one already released, as neither holds a
        // loader.
        return std::dynamic_pointer_cast<AssetFileLoader>(item.Loader());
      });
}

}  // namespace orvessa
