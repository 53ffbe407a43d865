#include "resources/update/KAssetDep.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/entry/AppEngine.h"
#include "core/helper/Log.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/typed/MaterialLoader.h"

namespace orvessa {

namespace {

constexpr float kUnfinishedWarningSeconds = 10.0F;
constexpr float kWaiterCheckSeconds = 20.0F;

engine::Ref<engine::SceneObject>& ContainerObject() {
  static engine::Ref<engine::SceneObject> container;
  return container;
}

// The development check over finished components runs once per process.
bool& FinishedObjectsCheckStarted() {
  static bool started = false;
  return started;
}

}  // namespace

std::list<engine::Ref<KAssetDep>> KAssetDep::assetDepsContainer_;

const engine::TypeInfo& KAssetDep::StaticType() {
  static const engine::TypeInfo type = [] {
    // Abstract: only the member classes are made.
    engine::TypeInfo info("KAssetDep", &engine::Behaviour::StaticType(), nullptr);
    info.AddField(engine::MakeField("DependencyComponent", &KAssetDep::DependencyComponent))
        .AddField(engine::MakeField("ResourcePath", &KAssetDep::ResourcePath))
        .AddField(engine::MakeField("AssetName", &KAssetDep::AssetName))
        .AddField(engine::MakeField("Args", &KAssetDep::Args));
    return info;
  }();
  return type;
}

engine::SceneObject* KAssetDep::DependenciesContainer() {
  engine::Ref<engine::SceneObject>& container = ContainerObject();
  if (!container) {
    engine::SceneObject* object = engine::SceneObject::Create("[AssetDep]");
    engine::SceneManager::KeepAcrossSceneLoads(object);
    container = engine::Ref<engine::SceneObject>(object);
  }
  return container.Get();
}

engine::Signal<KAssetDep*>& KAssetDep::BeforeEvent() {
  static engine::Signal<KAssetDep*> event;
  return event;
}

engine::Signal<KAssetDep*>& KAssetDep::FinishEvent() {
  static engine::Signal<KAssetDep*> event;
  return event;
}

void KAssetDep::ResetStatics() {
  // Components still alive forget their place, so their destroy later touches no list.
  for (const engine::Ref<KAssetDep>& dep : assetDepsContainer_) {
    if (KAssetDep* live = dep.Get()) live->assetDepContainerNode_.reset();
  }
  assetDepsContainer_.clear();
  IsQuitApplication = false;
  BeforeEvent().Clear();
  FinishEvent().Clear();
  ContainerObject() = engine::Ref<engine::SceneObject>();
  FinishedObjectsCheckStarted() = false;
}

void KAssetDep::OnWake() {
  if (!newIsInit_ && !creating_) Init();
}

void KAssetDep::OnEnable() {
  if (!newIsInit_ && !creating_) Init();
}

void KAssetDep::OnDisable() {
  if (!newIsInit_ && !creating_) Init();
}

void KAssetDep::OnQuit() {
  IsQuitApplication = true;
}

void KAssetDep::Init() {
  if (engine::Application::IsEditor() && !FinishedObjectsCheckStarted()) {
    FinishedObjectsCheckStarted() = true;
    KResourceModule::StartLoaderRoutine(CheckFinishedObjects());
  }
  // A component initialised again after ClearAndReset keeps its one place in the list.
  if (!assetDepContainerNode_) {
    assetDepContainerNode_ =
        assetDepsContainer_.insert(assetDepsContainer_.end(), engine::Ref<KAssetDep>(this));
  }
  newIsInit_ = true;
  if (IsFinishDependency) return;

  BeforeEvent().Fire(this);
  IsFinishDependency = false;
  DoProcess(ResourcePath);

  if (existCustomUpdate_) {
    if (engine::Behaviour* host = watchHost_.Get()) host->StopRoutine(*existCustomUpdate_);
    existCustomUpdate_.reset();
    Log::Warning("[ExistCustomUpdate != null");
  }
  // The watch routine belongs to the engine host so that it outlives this object's own
  // deactivation; a process without a host (tools, tests) uses the resource module's.
  engine::Behaviour* host = AppEngine::EngineInstance();
  if (!host) host = KResourceModule::Instance();
  watchHost_ = engine::Ref<engine::Behaviour>(host);
  const engine::RoutineHandle handle =
      host->StartRoutine(WatchFinish(engine::Ref<KAssetDep>(this)));
  // A load that was over already ends the routine in its first step: nothing to remember.
  if (!IsFinishDependency) existCustomUpdate_ = handle;
}

engine::Routine KAssetDep::WatchFinish(engine::Ref<KAssetDep> self) {
  const float started = engine::Time::TimeSeconds();
  while (KAssetDep* dep = self.Get()) {
    if (dep->IsFinishDependency) {
      // A callback may queue further callbacks or destroy the component: take one at a time.
      while (KAssetDep* live = self.Get()) {
        if (live->loadedDependenciesCallback_.empty()) break;
        FinishCallback callback = std::move(live->loadedDependenciesCallback_.front());
        live->loadedDependenciesCallback_.pop_front();
        if (callback) callback(live, live->DependencyObject.Get());
      }
      if (KAssetDep* live = self.Get()) live->existCustomUpdate_.reset();
      co_return;
    }
    if (engine::Time::TimeSeconds() - started > kUnfinishedWarningSeconds) {
      Log::Info("超过10秒未完成的依赖资源: {0}", dep->GetSceneObject()->GetName());
    }
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
}

void KAssetDep::AddFinishCallback(const FinishCallback& callback) {
  if (IsFinishDependency) {
    if (callback) callback(this, DependencyObject.Get());
    return;
  }
  loadedDependenciesCallback_.push_back(callback);
}

void KAssetDep::OnFinishLoadDependencies(engine::Object* resultObject) {
  IsFinishDependency = true;
  if (IsDestroy) return;
  DependencyObject = engine::Ref<engine::Object>(resultObject);
  dependencyObjectName_ =
      resultObject ? std::optional<std::string>(resultObject->GetName()) : std::nullopt;
  if (!resultObject) Log::Error("[OnFinishLoadDependencies]Null ResultObject: {0}", ResourcePath);
  FinishEvent().Fire(this);
}

void KAssetDep::HoldLoader(std::shared_ptr<AbstractResourceLoader> loader) {
  if (loader) resourceLoaders_.push_back(std::move(loader));
}

void KAssetDep::LoadMaterial(const std::string& path, const MaterialCallback& callback) {
  HoldLoader(MaterialLoader::Load(path, [callback](bool /*isOk*/, engine::Material* material) {
    if (callback) callback(material);
  }));
}

void KAssetDep::DisposeAllLoaders() {
  // Taken out first: a release may run code that looks at this list.
  std::vector<std::shared_ptr<AbstractResourceLoader>> loaders = std::move(resourceLoaders_);
  resourceLoaders_.clear();
  for (const std::shared_ptr<AbstractResourceLoader>& loader : loaders) loader->Release();
}

void KAssetDep::ClearAndReset() {
  newIsInit_ = false;
  dependencyObjectName_.reset();
  IsFinishDependency = false;
  TexturesWaitLoadCount = 0;
  DisposeAllLoaders();
}

void KAssetDep::OnDestroy() {
  IsDestroy = true;
  if (IsQuitApplication) return;
  if (existCustomUpdate_) {
    if (engine::Behaviour* host = watchHost_.Get()) host->StopRoutine(*existCustomUpdate_);
    existCustomUpdate_.reset();
  }
  if (assetDepContainerNode_) {
    assetDepsContainer_.erase(*assetDepContainerNode_);
    assetDepContainerNode_.reset();
  }
  DisposeAllLoaders();
}

KAssetDep* KAssetDep::CreateOf(const engine::TypeInfo& type, engine::Component* component,
                               const std::string& path) {
  if (!component || !component->GetSceneObject()) {
    Log::Error("[KAssetDep.Create]No component to depend on for {0}", path);
    return nullptr;
  }
  engine::SceneObject* object = component->GetSceneObject();
  if (auto* existing = dynamic_cast<KAssetDep*>(object->GetComponent(type))) {
    Log::Warning(
        "[KAssetDep.Create]Duplicate Component <{0}> found: {1}, please use "
        "`KDepCollectInfoCaching`",
        type.Name(), existing->GetName());
    return existing;
  }
  // On an active object the new component wakes inside AddComponent, before its fields
  // could be set, and would load an empty path for no component. Its initialisation waits
  // until the fields are in; an inactive object initialises it at its first activation.
  creating_ = true;
  auto* dep = dynamic_cast<KAssetDep*>(object->AddComponent(type));
  creating_ = false;
  if (!dep) return nullptr;
  dep->DependencyComponent = engine::Ref<engine::Component>(component);
  dep->ResourcePath = path;
  if (object->ActiveInHierarchy() && !dep->newIsInit_) dep->Init();
  return dep;
}

std::shared_ptr<KAssetDep::AssetDepWaiter> KAssetDep::WaitDep(
    engine::SceneObject* obj, const std::function<void()>& callback) {
  auto waiter = std::make_shared<AssetDepWaiter>();
  waiter->DepCallback = callback;
  waiter->WaitObject = engine::Ref<engine::SceneObject>(obj);
  if (obj) {
    for (KAssetDep* dep : obj->GetComponentsInChildren<KAssetDep>(true)) {
      waiter->AssetDeps.emplace_back(dep);
    }
  }
  if (waiter->AssetDeps.empty()) {
    if (waiter->DepCallback) waiter->DepCallback();
    return waiter;
  }
  waiter->count = static_cast<int32_t>(waiter->AssetDeps.size());
  // The waiter's own list is walked by copy: an Init may destroy or add components.
  const std::vector<engine::Ref<KAssetDep>> deps = waiter->AssetDeps;
  for (const engine::Ref<KAssetDep>& ref : deps) {
    KAssetDep* dep = ref.Get();
    if (!dep) continue;
    if (!dep->newIsInit_) dep->Init();
    if (KAssetDep* live = ref.Get()) {
      live->AddFinishCallback([waiter](KAssetDep* /*dep*/, engine::Object* /*object*/) {
        waiter->count -= 1;
        if (waiter->count == 0 && waiter->DepCallback) waiter->DepCallback();
      });
    }
  }
  if (engine::Application::IsEditor()) KResourceModule::StartLoaderRoutine(CheckWaiter(waiter));
  return waiter;
}

engine::RoutineHandle KAssetDep::WaitDep(engine::SceneObject* obj) {
  return KResourceModule::StartLoaderRoutine(WaitDepRoutine(engine::Ref<engine::SceneObject>(obj)));
}

engine::Routine KAssetDep::WaitDepRoutine(engine::Ref<engine::SceneObject> obj) {
  auto waiting = std::make_shared<bool>(true);
  WaitDep(obj.Get(), [waiting] { *waiting = false; });
  while (*waiting) {
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
}

engine::Routine KAssetDep::CheckFinishedObjects() {
  auto node = assetDepsContainer_.begin();
  while (true) {
    if (assetDepsContainer_.empty()) {
      auto wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
      node = assetDepsContainer_.begin();
      continue;
    }
    if (node == assetDepsContainer_.end()) node = assetDepsContainer_.begin();
    // The node's component is read now; it may leave the list while this routine waits, so
    // the walk restarts from the first node after each frame.
    const KAssetDep* dep = node->Get();
    if (dep && dep->IsFinishDependency && dep->dependencyObjectName_ && !dep->DependencyObject) {
      Log::Error("加载完的依赖对象: {0}, 加载完成对象 {1} 却被销毁", dep->ResourcePath,
                 *dep->dependencyObjectName_);
    }
    ++node;
    const size_t position = static_cast<size_t>(std::distance(assetDepsContainer_.begin(), node));
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
    node = assetDepsContainer_.begin();
    std::advance(node, std::min(position, assetDepsContainer_.size()));
  }
}

engine::Routine KAssetDep::CheckWaiter(std::shared_ptr<AssetDepWaiter> waiter) {
  auto wait = engine::Yield::Seconds(kWaiterCheckSeconds);
  co_yield std::move(wait);
  for (const engine::Ref<KAssetDep>& ref : waiter->AssetDeps) {
    const KAssetDep* dep = ref.Get();
    if (!dep || dep->IsFinishDependency) continue;
    Log::Error("超过20s时间AssetDep未加载完: {0}", dep->ResourcePath);
    Log::Error("target: {0}", dep->GetSceneObject()->GetName());
  }
}

}  // namespace orvessa
