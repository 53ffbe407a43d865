#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/engine/routine/Yield.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace {

std::string CharsText(const std::vector<char>& chars) {
  return std::string(chars.begin(), chars.end());
}

// Waits for an asset request on the resource module and hands its asset (nil when it failed)
// to the script's function.
engine::Routine DeliverWhenDone(std::shared_ptr<engine::AssetBundleRequest> request,
                                std::function<void(engine::Object*)> done) {
  auto wait = engine::Yield::Until(request);
  co_yield std::move(wait);
  done(request->Asset());
}

}  // namespace

void RegisterAssetBundleDict(lua::LuaState& state) {
  using Dict = AssetBundleDict;
  // The routines start on the shared routine host; the scripts get their handles. The bundle
  // names of LoadAssetPathDict come back as an array in order of first appearance.
  lua::ClassBinder<>(state, "AssetBundleDict")
      .StaticField("DataSplitReturn", [] { return CharsText(Dict::DataSplitReturn); })
      .StaticField("DataSplitVertical", [] { return CharsText(Dict::DataSplitVertical); })
      .Static("GetAssetBundleDictPath", &Dict::GetAssetBundleDictPath)
      .Static("GetPrefabUrlDictPath", &Dict::GetPrefabUrlDictPath)
      .Static("GetLauncherDictPath", &Dict::GetLauncherDictPath)
      .Static("LoadLauncher", &Dict::LoadLauncher)
      .Static("LoadABDict", &Dict::LoadABDict)
      .Static("LoadABDictAync",
              [](const std::function<void()>& finished) {
                return StartScriptRoutine(nullptr, Dict::LoadABDictAync(finished));
              })
      .Static("LoadPrefabUrlDictAync",
              [] { return StartScriptRoutine(nullptr, Dict::LoadPrefabUrlDictAync()); })
      .Static("InitAssetBundle", &Dict::InitAssetBundle)
      .Static("HasKey", &Dict::HasKey)
      .Static("GetBundleName", &Dict::GetBundleName)
      .Static("LoadAsset", &Dict::LoadAsset)
      // The request does not cross: true when it started, nil when the bundle is not open;
      // `done(asset)` (asset nil on failure) once it has finished.
      .Static("LoadAssetAsync",
              [](const std::string& assetPath,
                 const std::function<void(engine::Object*)>& done) -> lua::Value {
                std::shared_ptr<engine::AssetBundleRequest> request =
                    Dict::LoadAssetAsync(assetPath);
                if (!request) return {};
                if (done) KResourceModule::StartLoaderRoutine(DeliverWhenDone(request, done));
                return true;
              })
      .Static("FindPrefabFull", &Dict::FindPrefabFull)
      .Static("PushPrefabNameDict", &Dict::PushPrefabNameDict)
      .Static("LoadAssetPathDict",
              [](const std::string& text) {
                const std::vector<std::string> names = Dict::LoadAssetPathDict(text);
                return std::vector<lua::Value>(names.begin(), names.end());
              })
      .Static("Clear", &Dict::Clear)
      .Static("PulseStepUpdate", &Dict::PulseStepUpdate);
}

}  // namespace orvessa
