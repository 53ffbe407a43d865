#include <string>
#include <utility>

#include "core/helper/HelperConfigSwitches.h"
#include "core/lua/CWaitCo.h"
#include "device/SDK.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa::config_switches {

namespace {

// Starts the SDK, then checks once a frame until it has answered.
engine::Routine InitSdkRoutine() {
  SDK::InitSdk();
  while (!SDK::IsSdkInit) {
    engine::Yield next = engine::Yield::NextFrame();
    co_yield std::move(next);
  }
  engine::Debug::LogWarning("-- TestInitSDK finished!");
}

// The asset cache's queued initialisation, waited for as a nested routine.
engine::Routine InitBundleDictRoutine(ResourceMgr* cache) {
  engine::Yield init = engine::Yield::Routine(cache->InitAync());
  co_yield std::move(init);
  engine::Debug::LogWarning("-- TestInitBundleDict finished!");
}

}  // namespace

void TestInitSDK(const std::string&, const lua::LuaTable&) {
  if (CWaitCo* host = CWaitCo::Instance()) host->StartRoutine(InitSdkRoutine());
}

// Without an asset cache there is nothing to initialise.
void TestInitBundleDict(const std::string&, const lua::LuaTable&) {
  CWaitCo* host = CWaitCo::Instance();
  ResourceMgr* cache = ResourceMgr::Instance();
  if (host && cache) host->StartRoutine(InitBundleDictRoutine(cache));
}

}  // namespace orvessa::config_switches
