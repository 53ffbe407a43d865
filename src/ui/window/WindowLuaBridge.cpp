/*
 * Loads window templates for the window stack and gives each window its script controller.
 * LoadUIAsset is a routine: it checks the name, resolves a path, then waits frame by frame for
 * either the asset cache or a static loader. The outcome goes into request->Asset, where null
 * means failure, and the loader in use is kept in the record. Both arguments are shared pointers
 * held by the routine, so they outlive its waits.
 */
#include "ui/window/WindowLuaBridge.h"

#include <utility>

#include "core/helper/Debuger.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/StaticAssetLoader.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UILoadState.h"
#include "ui/window/WindowEventSystem.h"

namespace orvessa {

namespace {

// What the asset cache's callback hands over.
struct Arrival {
  // Kept apart from `object` because a null object is a valid answer too: waiting on the object
  // alone would never end after a failed load.
  bool arrived = false;
  engine::Ref<engine::SceneObject> object;
};

}  // namespace

void WindowLuaBridge::InitBridge() {
  EventSystem = engine::Ref<engine::ui::EventSystem>(CreateWindowEventSystem(true));
}

UIController* WindowLuaBridge::CreateUIController(engine::SceneObject* window,
                                                  const std::string& templateName) {
  // A null window gives a null controller, so the assert covers both a missing window and a
  // component that could not be added.
  UIController* controller = window ? window->AddComponent<LuaUIController>() : nullptr;
  Debuger::Assert(controller != nullptr, "Cannot add LuaUIController to {0}", templateName);
  return controller;
}

engine::Routine WindowLuaBridge::LoadUIAsset(std::shared_ptr<UILoadState> record,
                                             std::shared_ptr<UILoadRequest> request) {
  // Records made by scripts reach here too; their names become a path.
  if (!engine::asset_paths::CheckPlainName(record->TemplateName, "WindowLuaBridge.LoadUIAsset")) {
    request->Asset = {};
    co_return;
  }
  ResourceMgr* cache = ResourceMgr::Instance();
  std::string path = cache ? cache->FindPrefabFull(record->TemplateName) : std::string();
  if (path.empty()) path = Format("ui/{0}.prefab", record->TemplateName);

  if (AppDefine::UseUIRes && cache != nullptr) {
    // Shared between the routine and the callback, so a callback that comes after the routine is
    // gone still writes to live memory. If it comes before InstantiateAsync returns, the wait
    // below is skipped.
    auto arrival = std::make_shared<Arrival>();
    cache->InstantiateAsync(path, [arrival](engine::Object* asset) {
      arrival->arrived = true;
      arrival->object = engine::Ref<engine::SceneObject>(dynamic_cast<engine::SceneObject*>(asset));
    });
    while (!arrival->arrived) {
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
    // An instance from the cache has no static loader, so one left in the record from before is
    // dropped. This path makes a single request, and a null answer goes out as it is.
    record->UIResourceLoader.reset();
    request->Asset = engine::Ref<engine::Object>(arrival->object.Get());
    co_return;
  }

  // Attempts run from 0 to MaxRetries: with 3 that is four loads, and the fourth empty result
  // leaves the loop for the error below.
  for (int attempt = 0;; ++attempt) {
    std::shared_ptr<StaticAssetLoader> loader =
        StaticAssetLoader::Load(path, {}, LoaderMode::Async);
    // Stored before the wait, so the record holds the loader while the load is still running.
    record->UIResourceLoader = loader;
    while (!loader->IsCompleted()) {
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
    if (engine::Object* instance = loader->TheAsset()) {
      request->Asset = engine::Ref<engine::Object>(instance);
      co_return;
    }
    if (attempt >= MaxRetries) break;
    // Released with a collection due, so that the next attempt gets a fresh loader rather
    // than this failed one again.
    loader->Release(true);
    record->UIResourceLoader.reset();
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  Log::Error("-- LoadUIAsset failed, request.Asset is null, {0}", path);
  request->Asset = {};
}

}  // namespace orvessa
