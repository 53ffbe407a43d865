// The asset cache's release operations and its timed unload pass.

#include <exception>
#include <string>
#include <vector>

#include "core/helper/Log.h"
#include "core/lua/CWaitCo.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

void ResourceMgr::UnloadObj(const std::string& path) {
  DropRecord(path);
}

void ResourceMgr::ReleaseAsset(const std::string& path) {
  DropRecord(path);
}

void ResourceMgr::QuickCollectResouce() {
  UnloadUnusedAssets();
}

void ResourceMgr::ForceReleaseResouceItems() {
  // The negative stamp passes the age test at any clock reading from 0 up: at 5 s with a limit of
  // 60, 5 - (-60) = 65. The pass below still keeps to its cap; the rest stay expired unless a
  // request stamps them anew.
  for (auto& [path, item] : _resourceDict) item->_lastLoadTime = -_unloadResourceDictTime;
  CWaitCo::NextFrameCallback([] { AbstractResourceLoader::ForceRefreshGCTime(); }, 2);
  UnloadUnusedAssets();
}

void ResourceMgr::ForceReleseLoader() {
  AbstractResourceLoader::ForceReleseUnusedLoaders();
  AbstractResourceLoader::ForceRefreshGCTime();
}

void ResourceMgr::ForceReleasePrefabPool() {
  PrefabPool::ForceCleanPool();
}

void ResourceMgr::OnTick() {
  _unloadUnusedPrefabTimer += engine::Time::DeltaTime();
  if (_unloadUnusedPrefabTimer < _unloadUnusedPrefabTime) return;
  // Cleared before the pass, so one that throws is tried again after a full period and not on the
  // next tick.
  _unloadUnusedPrefabTimer = 0.0f;
  try {
    UnloadUnusedAssets();
  } catch (const std::exception& error) {
    Log::Error("{0}", std::string(error.what()));
  }
}

void ResourceMgr::UnloadUnusedAssets() {
  // At most _unloadUnusedPrefabCount records that went unasked for _unloadResourceDictTime
  // seconds of real time; older ones wait for a later pass.
  const float now = engine::Time::RealtimeSinceStartup();
  // Paths are copied first, since dropping a record inside the loop would invalidate the map's
  // iterator.
  std::vector<std::string> expired;
  for (const auto& [path, item] : _resourceDict) {
    // The map keeps no age order, so the cap takes whichever expired records come first: 25
    // expired with a cap of 10 need three passes.
    if (static_cast<int32_t>(expired.size()) >= _unloadUnusedPrefabCount) break;
    if (now - item->_lastLoadTime >= _unloadResourceDictTime) expired.push_back(path);
  }
  for (const std::string& path : expired) DropRecord(path);
  // Both sweeps run even when no record expired.
  PrefabPool::ForceCleanPool();
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace orvessa
