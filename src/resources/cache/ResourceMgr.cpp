// The asset cache's records, its immediate loads, initialisation and diagnostics.

#include "resources/cache/ResourceMgr.h"

#include <exception>
#include <utility>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/TemplateCache.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/PrefabPoolItem.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace {

// Whether the bundle index was read; shared like the index itself, so the index's end-of-read
// hook marks it whichever component is the instance by then.
bool& InitedFlag() {
  static bool inited = false;
  return inited;
}

}  // namespace

const engine::TypeInfo& ResourceMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ResourceMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ResourceMgr>(); });
    info.AddField(
            engine::MakeField("_unloadResourceDictTime", &ResourceMgr::_unloadResourceDictTime))
        .AddField(
            engine::MakeField("_unloadUnusedPrefabCount", &ResourceMgr::_unloadUnusedPrefabCount));
    return info;
  }();
  return type;
}

bool ResourceMgr::IsInited() const {
  return InitedFlag();
}

void ResourceMgr::SetIsInited(bool inited) {
  InitedFlag() = inited;
}

void ResourceMgr::OnWake() {
  ComponentSingleton<ResourceMgr>::OnWake();
  if (Instance() != this) return;
  // The cache serves the whole process, past scene changes.
  engine::SceneManager::KeepAcrossSceneLoads(GetSceneObject());
  // The pool loads the templates it clones through the cache, and the index's queued read
  // marks the cache inited when it ends.
  PrefabTemplateSource::Load = [](const std::string& path) -> engine::SceneObject* {
    ResourceMgr* cache = Instance();
    return cache ? dynamic_cast<engine::SceneObject*>(cache->LoadObj(path)) : nullptr;
  };
  SetAssetCacheInitedHook([] { InitedFlag() = true; });
}

void ResourceMgr::SetPrefabUnloadUnusedTime(float seconds) {
  _unloadUnusedPrefabTime = seconds > 0.0f ? seconds : 0.0f;
}

void ResourceMgr::ResetStatics() {
  for (auto& [path, item] : _resourceDict) item->Release();
  _resourceDict.clear();
  _unloadUnusedPrefabTime = 60.0f;
  InitedFlag() = false;
}

// --- records ---

ResourceMgr::ResourceItem* ResourceMgr::FindLive(const std::string& path) {
  auto found = _resourceDict.find(path);
  if (found == _resourceDict.end()) return nullptr;
  if (found->second->AbObject() != nullptr) return found->second.get();
  // Stale: the asset was destroyed or its bundle unloaded.
  std::shared_ptr<ResourceItem> stale = std::move(found->second);
  _resourceDict.erase(found);
  stale->Release();
  return nullptr;
}

engine::Object* ResourceMgr::CacheHit(const std::string& path) {
  ResourceItem* item = FindLive(path);
  if (item == nullptr) return nullptr;
  item->UpdateLastLoadTime();
  return item->AbObject();
}

void ResourceMgr::AddRecord(const std::string& path, engine::Object* asset,
                            std::shared_ptr<AbstractResourceLoader> loader) {
  // Pooled templates are named after their cache key, so their instances return to the pool
  // group of that path.
  if (auto* prefab = dynamic_cast<engine::SceneObject*>(asset)) {
    auto* item = prefab->GetComponent<PrefabPoolItem>();
    if (item != nullptr && item->_poolName != path) {
      item->_poolName = path;
      // Copies of a loaded template are built from its load data, which does not know the
      // name; without it they are built from the live template and carry the name.
      engine::TemplateCache::Forget(*prefab);
    }
  }
  auto record = std::make_shared<ResourceItem>(asset, std::move(loader));
  auto [slot, added] = _resourceDict.try_emplace(path, record);
  // A newer record replaces the older one, whose loader reference goes back.
  if (!added) std::exchange(slot->second, record)->Release();
}

void ResourceMgr::DropRecord(const std::string& path) {
  auto found = _resourceDict.find(path);
  if (found == _resourceDict.end()) return;
  std::shared_ptr<ResourceItem> item = std::move(found->second);
  _resourceDict.erase(found);
  item->Release();
}

bool ResourceMgr::InIndex(const std::string& lower) {
  return AssetBundleDict::HasKey(lower);
}

engine::Object* ResourceMgr::LoadFromIndex(const std::string& path, const std::string& lower) {
  engine::Object* asset = AssetBundleDict::LoadAsset(lower);
  if (asset == nullptr) {
    Log::Error("InstantiateObj : can not load = {0}", path);
    return nullptr;
  }
  AddRecord(path, asset, nullptr);
  return asset;
}

engine::Object* ResourceMgr::Load(const std::string& path) {
  if (FindLive(path) == nullptr) {
    // Shared with the callback: a loader still running for a queued load answers it later,
    // after this call has returned.
    auto loaded = std::make_shared<engine::Ref<engine::Object>>();
    std::shared_ptr<AssetFileLoader> loader =
        KResourceModule::LoadBundle(path, [loaded](bool isOk, engine::Object* asset) {
          if (isOk) *loaded = asset;
        });
    if (!*loaded) {
      if (loader && !loader->IsCompleted()) {
        Log::Warning("Found loadsync with async loader, {0}", path);
      } else {
        Log::Error("ResourceMgr - Load : can not load = , {0}", path);
      }
      if (loader) loader->Release();
      return nullptr;
    }
    AddRecord(path, loaded->Get(), std::move(loader));
  }
  return CacheHit(path);
}

// --- loading ---

engine::Object* ResourceMgr::LoadObj(const std::string& path) {
  const std::string lower = engine::ascii::ToLower(path);
  if (FindLive(path) != nullptr || !InIndex(lower)) return Load(path);
  engine::Object* asset = nullptr;
  try {
    asset = LoadFromIndex(path, lower);
  } catch (const std::exception& error) {
    Log::Error("LoadObj failed, {0}, {1}", lower, std::string(error.what()));
  }
  return asset;
}

bool ResourceMgr::IsInCache(const std::string& path) {
  return FindLive(path) != nullptr;
}

std::string ResourceMgr::FindPrefabFull(const std::string& shortName) {
  return AssetBundleDict::FindPrefabFull(shortName);
}

// --- initialisation ---

void ResourceMgr::InitLauncher() {
  AssetBundleDict::LoadLauncher();
}

engine::Routine ResourceMgr::InitAync() {
  auto read = engine::Yield::Routine(
      AssetBundleDict::LoadABDictAync([] { SoundManager::IsResourceReady = true; }));
  co_yield std::move(read);
  // The index's read marks the cache inited at its end; whatever it met on the way, the
  // start-up must not wait on the mark for ever.
  InitedFlag() = true;
}

void ResourceMgr::Init() {
  AssetBundleDict::LoadABDict();
  InitedFlag() = true;
  SoundManager::IsResourceReady = true;
}

void ResourceMgr::ResetBundleDict() {
  AssetBundleDict::Clear();
  AssetBundleDict::LoadABDict();
}

void ResourceMgr::Reset() {
  for (auto& [path, item] : _resourceDict) item->Release();
  _resourceDict.clear();
  AssetBundleDict::Clear();
  _requestSeq.clear();
  _instantiateSeq.clear();
  // A queued load still running sees the list was emptied and ends without calling back.
  ++requestGeneration_;
  PrefabPool::TryCleanPool();
  KResourceModule::Collect();
  AssetBundleDict::LoadABDict();
}

// --- diagnostics ---

void ResourceMgr::GetStats(const StatsCallback& callback) {
  if (!callback) return;
  callback(static_cast<int32_t>(_requestSeq.size()), static_cast<int32_t>(_resourceDict.size()),
           static_cast<int32_t>(_instantiateSeq.size()));
}

void ResourceMgr::FindObject(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  auto found = _resourceDict.find(path);
  const bool hasRecord = found != _resourceDict.end();
  const bool hasAsset = hasRecord && found->second->AbObject() != nullptr;
  // Bundle loaders are kept under their lower-case url.
  const bool hasLoader = AbstractResourceLoader::FindLoader(
                             engine::ascii::ToLower(KResourceModule::GetAssetBundlePath(path)),
                             AssetBundleLoader::kTypeName) != nullptr;
  engine::Debug::Log(Format("-- Res Check {0} dict:{1} dictobj:{2} loader:{3}\n", fileName,
                            hasRecord, hasAsset, hasLoader));
}

void ResourceMgr::FindResouceItem(const std::string& text) {
  for (const auto& [path, item] : _resourceDict) {
    if (engine::ascii::ToLower(path).find(text) != std::string::npos) {
      Log::Info("Found Resource existed: {0}", text);
    }
  }
}

void ResourceMgr::PrintPoolToLogFile() {}

}  // namespace orvessa
