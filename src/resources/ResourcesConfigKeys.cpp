#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/helper/ConfigKeys.h"
#include "core/helper/TextFormat.h"
#include "core/lua/CWaitCo.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"

namespace orvessa {

namespace {

void PrefabUnloadUnusedTime(float seconds) {
  ResourceMgr::SetPrefabUnloadUnusedTime(std::max(0.0f, seconds));
}

void LoaderDisposeTime(float seconds) {
  AbstractResourceLoader::LoaderDisposeTime = std::max(0.0f, seconds);
  if (AppDefine::LogRes > 0) {
    engine::Debug::LogWarning(Format("Change LoaderDisposeTime to {0}\n", seconds));
  }
}

// Without an asset cache there is no per-frame cap to set.
void InstanceAsynNum(int32_t count) {
  if (ResourceMgr* cache = ResourceMgr::Instance()) cache->SetInstanceAsynNum(count);
}

void CleanPoolTime(int32_t seconds) {
  PrefabPool::CleanPoolTime = static_cast<float>(std::max(0, seconds));
}

void ReleaseResources() {
  if (ResourceMgr* cache = ResourceMgr::Instance()) cache->ForceReleaseResouceItems();
}

// The asset cache's queued initialisation, waited for as a nested routine.
engine::Routine InitBundleDictRoutine(ResourceMgr* cache) {
  engine::Yield init = engine::Yield::Routine(cache->InitAync());
  co_yield std::move(init);
  engine::Debug::LogWarning("-- TestInitBundleDict finished!");
}

// Without an asset cache there is nothing to initialise.
void TestInitBundleDict() {
  CWaitCo* host = CWaitCo::Instance();
  ResourceMgr* cache = ResourceMgr::Instance();
  if (host && cache) host->StartRoutine(InitBundleDictRoutine(cache));
}

}  // namespace

// The asset cache's, the loaders' and the template pool's keys.
void RegisterResourcesConfigKeys() {
  using namespace config_keys;
  ConfigRegistrar("resources")
      .Game("ReleaseResouce", Action(ReleaseResources))
      .Game("TestInitBundleDict", Action(TestInitBundleDict))
      .App("PrefabUnloadUnusedTime", OnFloat(PrefabUnloadUnusedTime))
      .App("LoaderDisposeTime", OnFloat(LoaderDisposeTime))
      .App("InstanceAsynNum", OnInt(InstanceAsynNum))
      .App("CleanPoolTime", OnInt(CleanPoolTime));
}

}  // namespace orvessa
