#include "ui/components/PrefabContainer.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/helper/Log.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/components/TemplateInstance.h"

namespace orvessa {

const engine::TypeInfo& PrefabContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PrefabContainer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<PrefabContainer>(); });
    info.AddField(engine::MakeField("subPrefabPath", &PrefabContainer::subPrefabPath));
    return info;
  }();
  return type;
}

std::string PrefabContainer::InstanceName() const {
  std::string name = subPrefabPath;
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

bool PrefabContainer::IsLoadablePath(const std::string& path) {
  return engine::asset_paths::CheckRelativePath(path, "PrefabContainer.InitPrefab");
}

engine::SceneObject* PrefabContainer::InitPrefab(bool isUseAsync) {
  SetUseAsync(isUseAsync);
  if (subPrefabPath.empty()) {
    ReleaseAssetLoader();
    return nullptr;
  }
  std::string resolved;
  if (ResourceMgr* cache = ResourceMgr::Instance()) resolved = cache->FindPrefabFull(subPrefabPath);
  if (resolved.empty()) resolved = subPrefabPath;
  // A path the index does not know comes as it is from the caller (or the server).
  if (!IsLoadablePath(resolved)) return nullptr;

  engine::SceneObject* instance = nullptr;
  if (engine::Application::IsPlaying()) {
    if (UseAsync()) {
      InitPrefabAsync(resolved);
      return nullptr;
    }
    if (AppDefine::UseUIRes) {
      ResourceMgr* cache = ResourceMgr::Instance();
      auto* prefab = dynamic_cast<engine::SceneObject*>(cache ? cache->LoadObj(resolved) : nullptr);
      if (!prefab) {
        engine::Debug::LogError("Not found Prefabs:" + resolved);
        return nullptr;
      }
      instance = CreatePrefabInstance(prefab);
    } else {
      std::shared_ptr<AssetFileLoader> loader = KResourceModule::LoadBundle(resolved, nullptr);
      auto* prefab = dynamic_cast<engine::SceneObject*>(loader ? loader->Asset() : nullptr);
      if (!prefab) {
        if (loader) loader->Release();
        engine::Debug::LogError("Not found Prefabs:" + subPrefabPath);
        return nullptr;
      }
      instance = CreatePrefabInstance(prefab);
      ReleaseAssetLoader();
      assetLoader = std::move(loader);
    }
    if (instance) instance->SetActive(true);
  }
  if (!instance) {
    engine::Debug::LogError("Load prefab failed:" + subPrefabPath);
    return nullptr;
  }
  // The previous instance goes back before the new one is recorded in its place.
  if (cloneObj.Get() != instance) RemoveInstance();
  instance->SetName(InstanceName());
  InitInstance(instance);
  inited = true;
  cloneObj = instance;
  if (initFinishedCall) {
    const InitFinished callback = initFinishedCall;
    callback(instance);
  }
  return instance;
}

void PrefabContainer::InitPrefabAsync(const std::string& relativePath) {
  if (!engine::Application::IsPlaying()) return;
  if (!IsLoadablePath(relativePath)) return;
  newLoadAsync = relativePath;
  const uint64_t token = ++requestToken_;
  if (AppDefine::UseUIRes) {
    ResourceMgr* cache = ResourceMgr::Instance();
    if (!cache) {
      engine::Debug::LogWarning("PrefabContainer: no asset cache to load " + relativePath);
      return;
    }
    engine::Ref<PrefabContainer> self(this);
    cache->InstantiateAsync(relativePath, [self, token, relativePath](engine::Object* loaded) {
      auto* instance = dynamic_cast<engine::SceneObject*>(loaded);
      if (!instance) {
        Log::Warning("WARN:Load Prefab failed, url:{0}", relativePath);
        return;
      }
      if (!self || !self->IsLatest(token, relativePath)) {
        DropInstance(instance);  // the container went or moved on
        return;
      }
      instance->GetTransform()->SetParent(self->GetTransform(), false);
      instance->SetActive(true);
      self->AttachArrived(*instance, relativePath);
    });
    return;
  }
  StopLoadCoroutine();
  ReleaseAssetLoader();
  assetLoader = KResourceModule::LoadBundleAsync(relativePath, nullptr);
  enumLoadAsync =
      KResourceModule::StartLoaderRoutine(WattingForAsyncLoad(relativePath, assetLoader, token));
}

engine::Routine PrefabContainer::WattingForAsyncLoad(std::string relativePath,
                                                     std::shared_ptr<AssetFileLoader> loader,
                                                     uint64_t token) {
  while (loader) {
    if (loader->IsCompleted()) {
      auto* prefab = dynamic_cast<engine::SceneObject*>(loader->ResultObject().Object());
      if (!prefab) {
        Log::Warning("WARN:Load Prefab failed, url:{0}", relativePath);
      } else if (IsLatest(token, relativePath)) {
        if (engine::SceneObject* instance = CreatePrefabInstance(prefab)) {
          instance->SetActive(true);
          AttachArrived(*instance, relativePath);
        }
      }
      // A finished load counts, also a failed one; not when the arrival's own callback
      // cleared the container or asked for another path meanwhile.
      if (token == requestToken_) inited = true;
      break;
    }
    if (loader->IsReadyDisposed()) break;
    auto nextFrame = engine::Yield::NextFrame();
    co_yield std::move(nextFrame);
  }
  // The routine has ended: the handle no longer names a pending wait.
  if (token == requestToken_) enumLoadAsync = engine::RoutineHandle();
}

void PrefabContainer::AttachArrived(engine::SceneObject& instance, const std::string& path) {
  if (cloneObj.Get() != &instance) RemoveInstance();
  instance.SetName(InstanceName());
  cloneObj = &instance;
  InitInstance(&instance);
  if (initFinishedCall) {
    const InitFinished callback = initFinishedCall;
    callback(&instance);
  }
  if (AppDefine::UILog > 1) Log::Info("** Prefab AsyncLoad url={0}", path);
  inited = true;
}

void PrefabContainer::RemoveInstance() {
  engine::SceneObject* instance = cloneObj.Get();
  cloneObj = nullptr;
  if (!instance) return;
  for (PrefabContainer* nested : instance->GetComponentsInChildren<PrefabContainer>(true)) {
    if (!nested->InCleaning()) nested->ClearChildren();
  }
  for (PrefabUIContainer* nested : instance->GetComponentsInChildren<PrefabUIContainer>(true)) {
    if (!nested->InCleaning()) nested->ClearChildren();
  }
  if (AppDefine::UseUIRes) {
    DropInstance(instance);
  } else {
    engine::Destroy(instance);
  }
}

void PrefabContainer::ClearChildren() {
  SetInCleaning(true);
  // Pending requests are void: their late instances go back to the cache.
  ++requestToken_;
  RemoveInstance();
  StopLoadCoroutine();
  ReleaseAssetLoader();
  inited = false;
  SetInCleaning(false);
}

void PrefabContainer::StopLoadCoroutine() {
  if (!enumLoadAsync) return;
  if (!KResourceModule::ApplicationIsQuitting) {
    if (KResourceModule* module = KResourceModule::Instance()) module->StopRoutine(enumLoadAsync);
  }
  enumLoadAsync = engine::RoutineHandle();
}

void PrefabContainer::ReleaseAssetLoader() {
  if (!assetLoader) return;
  if (!assetLoader->IsReadyDisposed()) assetLoader->Release();
  assetLoader = nullptr;
}

void PrefabContainer::OnDestroy() {
  initFinishedCall = nullptr;
  ++requestToken_;
  StopLoadCoroutine();
  ReleaseAssetLoader();
}

engine::SceneObject* PrefabContainer::CreatePrefabInstance(engine::SceneObject* prefab) {
  if (!prefab || !prefab->IsAlive()) return nullptr;
  return engine::Instantiate(prefab, GetTransform(), false);
}

engine::SceneObject* PrefabContainer::InitPrefabInEditor(const std::string& /*relativePath*/) {
  return nullptr;
}

}  // namespace orvessa
