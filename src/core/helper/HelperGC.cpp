#include <functional>
#include <map>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/helper/CollectionStages.h"
#include "core/helper/GCMask.h"
#include "core/helper/Helper.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/LuaModule.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

namespace {

// The stage actions the subsystems set (SetCollectionStage).
std::map<GCMask, std::function<void()>>& StageActions() {
  static std::map<GCMask, std::function<void()>> actions;
  return actions;
}

void RunStageAction(GCMask stage) {
  const auto found = StageActions().find(stage);
  if (found != StageActions().end() && found->second) found->second();
}

// The host runtime here is C++ with no collected heap; what comes closest is handing the C
// heap's free pages back to the system, which is what a collection there would free.
void CollectHostHeap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// Each stage in the mask runs, then waits for the end of the frame; stages left out cost no
// frame.
engine::Routine StagedCollection(GCMask mask, lua::LuaFunction end) {
  if (HasStage(mask, GCMask::LuaGC)) {
    LuaModule::Instance()->GC();
    co_yield engine::Yield::EndOfFrame();
  }
  if (HasStage(mask, GCMask::ResourceGC)) {
    RunStageAction(GCMask::ResourceGC);
    co_yield engine::Yield::EndOfFrame();
  }
  if (HasStage(mask, GCMask::LoaderGC)) {
    RunStageAction(GCMask::LoaderGC);
    co_yield engine::Yield::EndOfFrame();
  }
  if (HasStage(mask, GCMask::HeapGC)) {
    CollectHostHeap();
    co_yield engine::Yield::EndOfFrame();
  }
  // One nil argument, which the handle leaves out; a script error is reported by the handle.
  end.Call1();
}

}  // namespace

void SetCollectionStage(GCMask stage, std::function<void()> action) {
  StageActions()[stage] = std::move(action);
}

void Helper::DoGC(bool full, const lua::LuaFunction& end) {
  if (end.IsEmpty()) {
    engine::Debug::LogWarning("Helper.DoGC: no end function; nothing is done");
    return;
  }
  CWaitCo* host = CWaitCo::Instance();
  if (!host) {
    engine::Debug::LogWarning("Helper.DoGC: no player is running; nothing is done");
    return;
  }
  host->StartRoutine(StagedCollection(full ? GCMask::Full : GCMask::Small, end));
}

}  // namespace orvessa
