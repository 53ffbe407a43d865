// The component half of the resource module: the scene object that hosts the loaders'
// routines, the disposal clock and the collections asked for by the window manager and the
// loading screen.

#include <string>
#include <utility>

#include "core/helper/Debuger.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

namespace {

constexpr const char* kModuleObjectName = "_ResourceModule_";

// Disposal passes until one disposes nothing; the count of the last pass.
int32_t CollectUntilNothingLeft() {
  int32_t disposed = 0;
  while (AbstractResourceLoader::UnUsesLoaderCount() > 0) {
    disposed = AbstractResourceLoader::DoGarbageCollect();
    if (disposed == 0) break;
  }
  return disposed;
}

}  // namespace

const engine::TypeInfo& KResourceModule::StaticType() {
  static const engine::TypeInfo type("KResourceModule", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<KResourceModule>(); });
  return type;
}

KResourceModule* KResourceModule::Instance() {
  if (instance_) return instance_.Get();
  engine::SceneObject* object = engine::SceneObject::Find(kModuleObjectName);
  if (!object) {
    Log::Info("** New KResourceModule");
    object = engine::SceneObject::Create(kModuleObjectName);
    engine::SceneManager::KeepAcrossSceneLoads(object);
  }
  KResourceModule* module = object->AddComponent<KResourceModule>();
  instance_ = module;
  InitResourcePath();
  return module;
}

engine::RoutineHandle KResourceModule::StartLoaderRoutine(engine::Routine routine) {
  return Instance()->StartRoutine(std::move(routine));
}

void KResourceModule::OnWake() {
  if (engine::Application::IsDebugBuild()) {
    Log::Info("ResourceManager ApplicationPath: {0}", ApplicationPath());
    Log::Info("ResourceManager ProductPathWithProtocol: {0}", ProductPathWithProtocol());
    Log::Info("ResourceManager ProductPathWithoutProtocol: {0}", ProductPathWithoutFileProtocol());
    Log::Info("ResourceManager DocumentResourcesPath: {0}", DocumentResourcesPath());
    Log::Info("{0}", std::string(80, '='));
  }
  // Only the component Instance() made may wake while one is stored.
  Debuger::Assert(!instance_ || instance_.Get() == this,
                  "KResourceModule: a second module component woke while one is in use");
}

void KResourceModule::OnTick() {
  AbstractResourceLoader::CheckGcCollect();
}

void KResourceModule::OnLateTick() {
  if (!collectDirty_) return;
  Collect();
  if (unloadUnused_) {
    // Headless there is no managed heap to collect beside the engine's unused assets.
    waitingUnloadOp_ = engine::Resources::UnloadUnusedAssets();
  }
  collectDirty_ = false;
  unloadUnused_ = false;
}

void KResourceModule::OnDestroy() {
  ApplicationIsQuitting = true;
}

void KResourceModule::Collect() {
  if (AbstractResourceLoader::UnUsesLoaderCount() == 0) return;
  const int32_t disposed = CollectUntilNothingLeft();
  if (AppDefine::UILog >= 2) {
    engine::Debug::Log(Format("== Collect UnUsesLoaders:{0} == LoaderDisposeTime:{1}\n", disposed,
                              AbstractResourceLoader::LoaderDisposeTime));
  }
}

void KResourceModule::MakeCollectDirty(bool unloadUnused) {
  CollectUntilNothingLeft();
  KResourceModule* module = Instance();
  module->collectDirty_ = true;
  // A request to unload stays set until the late tick consumes it: a later plain collection
  // in the same frame (a window destroyed, a loader released now) must not cancel the unload
  // that a waiter is counting on.
  module->unloadUnused_ = module->unloadUnused_ || unloadUnused;
  if (unloadUnused) {
    module->waitingUnloadEnabled_ = true;
    // An earlier, finished unload must not answer for this one.
    module->waitingUnloadOp_.reset();
  }
}

bool KResourceModule::IsUnloadUnusedDone() {
  if (!waitingUnloadEnabled_) return true;
  if (waitingUnloadOp_ && waitingUnloadOp_->IsDone()) {
    waitingUnloadEnabled_ = false;
    return true;
  }
  return false;
}

void KResourceModule::LogRequest(const std::string& resType, const std::string& resPath) {
  if (LogLevel >= static_cast<int32_t>(LoadingLogLevel::ShowDetail)) {
    Log::Info("[Request] {0}, {1}", resType, resPath);
  }
}

void KResourceModule::LogLoadTime(const std::string& resType, const std::string& resPath,
                                  float startTime) {
  if (LogLevel >= static_cast<int32_t>(LoadingLogLevel::ShowTime)) {
    Log::Info("[Load] {0}, {1}, {2}s", resType, resPath,
              engine::Time::RealtimeSinceStartup() - startTime);
  }
}

}  // namespace orvessa
