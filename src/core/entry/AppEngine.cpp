#include "core/entry/AppEngine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "core/helper/Debuger.h"
#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/settings/KTool.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/SystemInfo.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

bool EngineIsDebugBuild() {
  return engine::Application::IsDebugBuild();
}

// The memory the process holds: the headless engine's stand-in for the managed heap.
long long ManagedMemoryInUse() {
  return engine::SystemInfo::UsedMemoryBytes();
}

// "orvessa::LuaModule" rather than the mangled name.
std::string FullTypeName(const IModuleInitable& module) {
  const char* mangled = typeid(module).name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && readable) ? readable : mangled;
  std::free(readable);
  return name;
}

}  // namespace

const engine::TypeInfo& AppEngine::StaticType() {
  static const engine::TypeInfo type("AppEngine", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<AppEngine>(); });
  return type;
}

AppEngine* AppEngine::New(engine::SceneObject* sceneObject, ModuleList modules) {
  return New(sceneObject, nullptr, std::move(modules));
}

AppEngine* AppEngine::New(engine::SceneObject* sceneObject, IAppEntry* entry, ModuleList modules) {
  Debuger::Assert(static_cast<const void*>(sceneObject));
  for (const auto& module : modules) Debuger::Assert(static_cast<const void*>(module.get()));
  // The host wakes inside the attach and starts its start-up routine, whose first step only
  // waits a frame: by the next frame the entry and the modules below are in place.
  AppEngine* host = sceneObject->AddComponent<AppEngine>();
  host->isNewByStatic_ = true;
  host->gameModules_ = std::move(modules);
  host->appEntry_ = entry;
  host->appEntryObject_ = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(entry));
  return host;
}

IAppEntry* AppEngine::AppEntry() const {
  if (!appEntry_) return nullptr;
  // An entry that is an engine object is gone with it; a plain one lives as long as its owner.
  if (appEntryObject_.LifeToken() && !appEntryObject_) return nullptr;
  return appEntry_;
}

void AppEngine::OnWake() {
  IsDebugBuild = EngineIsDebugBuild();
  ShowFps = false;
  if (EngineInstance()) Log::Error("Duplicated Instance Engine!!!");
  engineInstance_ = engine::Ref<AppEngine>(this);
  Init();
}

void AppEngine::Init() {
  IsRootUser = KTool::HasWriteAccessToFolder(engine::Application::DataPath());
  // The folder of diagnostic dumps, before anything can write one.
  Helper::InitAppDataPath();
  StartRoutine(DoInit());
}

void AppEngine::OnStart() {
  // A host must be made through New, which hands it its entry and modules.
  Debuger::Assert(isNewByStatic_);
}

engine::Routine AppEngine::DoInit() {
  co_yield engine::Yield::NextFrame();

  isBeforeInit_ = true;
  if (IAppEntry* entry = AppEntry()) {
    // Stepped by hand: whatever it yields (seconds, another routine, an end-of-frame wait),
    // each of its steps takes exactly one frame.
    engine::Routine beforeInit = entry->OnBeforeInit();
    while (!beforeInit.Step().ended) co_yield engine::Yield::NextFrame();
  }

  isOnInit_ = true;
  Log::Info("AppEngine: module inits start");
  // Waits are started outside the co_yield operand: GCC 12 destroys that operand's
  // temporaries twice (here the copy of the module list handed to the routine).
  const engine::RoutineHandle moduleInits = StartRoutine(DoInitModules(gameModules_));
  co_yield engine::Yield::Wait(moduleInits);

  isStartGame_ = true;
  if (IAppEntry* entry = AppEntry()) {
    const engine::RoutineHandle gameStart = StartRoutine(entry->OnGameStart());
    co_yield engine::Yield::Wait(gameStart);
  }

  isInited_ = true;
  Log::Info("AppEngine: start-up done");
}

engine::Routine AppEngine::DoInitModules(ModuleList modules) {
  for (const auto& module : modules) {
    double startTime = 0.0;
    long long startMemory = 0;
    if (IsDebugBuild) {
      startTime = engine::Time::TimeAsDouble();
      startMemory = ManagedMemoryInUse();
    }
    const engine::RoutineHandle moduleInit = StartRoutine(module->Init());
    co_yield engine::Yield::Wait(moduleInit);
    if (IsDebugBuild) {
      const long long memory = ManagedMemoryInUse();
      Log::Info("Init Module: #{0}# Time:{1}, DiffMem:{2}, NowMem:{3}", FullTypeName(*module),
                engine::Time::TimeAsDouble() - startTime, memory - startMemory, memory);
    }
  }
}

}  // namespace orvessa
