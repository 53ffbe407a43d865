#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "core/Internal.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Signal.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace orvessa {

class AbstractResourceLoader;

// A component that names an asset by resource path for the component beside it (an image,
// a sprite renderer, an audio source, a text, a particle system) instead of holding it. At its
// first wake, enable or disable it loads the asset through the shared loaders, hands it to
// that component, keeps the loader and releases it when destroyed. Code that must not show an
// object before its assets are in waits for every dependency below it with WaitDep.
//
// Each member class only chooses the loader (DoProcess) and how the asset is applied; this
// base holds the life cycle. Finish callbacks run from a watch routine, one step after the
// load is over, never inside the loader's callback. Main thread only.
class KAssetDep : public engine::Behaviour {
  ENGINE_COMPONENT(KAssetDep)

 public:
  // Told with the component and what it reported at finish.
  using FinishCallback = std::function<void(KAssetDep* dep, engine::Object* dependencyObject)>;
  using MaterialCallback = std::function<void(engine::Material* material)>;

  // Waits for a set of dependency components: DepCallback runs once, when the last of them
  // has finished.
  class AssetDepWaiter {
   public:
    std::vector<engine::Ref<KAssetDep>> AssetDeps;
    int32_t count = 0;
    std::function<void()> DepCallback;
    engine::Ref<engine::SceneObject> WaitObject;

    bool IsFinished() const { return count <= 0; }
  };

  // --- process state ---

  // Every initialised dependency component that has not been destroyed, in order of
  // initialisation.
  ORVESSA_PROPERTY static const std::list<engine::Ref<KAssetDep>>& AssetDepsContainer() {
    return assetDepsContainer_;
  }
  // The scene object "[AssetDep]", kept across scene loads, made on first request.
  ORVESSA_PROPERTY static engine::SceneObject* DependenciesContainer();
  // Set when the application quits: destroyed components then release nothing.
  static inline bool IsQuitApplication = false;
  // Told before a component starts loading / when a component has its asset.
  static engine::Signal<KAssetDep*>& BeforeEvent();
  static engine::Signal<KAssetDep*>& FinishEvent();

  // --- what a component holds ---

  // The component that receives the asset.
  engine::Ref<engine::Component> DependencyComponent;
  std::string ResourcePath;
  // Kept for templates that carry them; the family does not read them.
  std::string AssetName;
  std::vector<std::string> Args;
  // The asset has arrived (or its load is over).
  bool IsFinishDependency = false;
  // What the member class reported at finish; none until then.
  engine::Ref<engine::Object> DependencyObject;
  bool IsDestroy = false;
  int32_t TexturesWaitLoadCount = 0;

  // Kept for templates that use them; the family adds none.
  ORVESSA_PROPERTY std::vector<std::function<void()>>& TexturesLoadedCallback() {
    return texturesLoadedCallback_;
  }
  // Finish callbacks waiting for the asset, first in first out.
  ORVESSA_PROPERTY const std::deque<FinishCallback>& LoadedDependenciesCallback() const {
    return loadedDependenciesCallback_;
  }
  // The loaders this component holds one reference on.
  ORVESSA_PROPERTY const std::vector<std::shared_ptr<AbstractResourceLoader>>& ResourceLoaders()
      const {
    return resourceLoaders_;
  }
  // The running watch routine, or none.
  ORVESSA_PROPERTY std::optional<engine::RoutineHandle> ExistCustomUpdate() const {
    return existCustomUpdate_;
  }

  // --- operations ---

  // Puts the component in the list and starts its load, once (until ClearAndReset).
  void Init();
  // Adds a T on the component's scene object, for the component and path; an existing T is
  // returned instead, with a warning. Null component: a log line and none.
  template <class T>
  static T* Create(engine::Component* component, const std::string& path,
                   const std::string& assetName);
  // Runs the callback at once when the component has finished, else queues it for the
  // watch routine.
  void AddFinishCallback(const FinishCallback& callback);
  // The load is over: records the finish and, unless destroyed, the object it reports.
  void OnFinishLoadDependencies(engine::Object* resultObject);
  // Loads a material through the material loader, keeps the loader and hands the material
  // (none when the load failed) to the callback.
  void LoadMaterial(const std::string& path, const MaterialCallback& callback);
  // Back to the created state: the next wake, enable, disable or Init loads again.
  void ClearAndReset();
  // Releases every held loader once, in order.
  void DisposeAllLoaders();

  // Waits for every dependency component on `obj` and below it (inactive ones too),
  // initialising those that have not been; `callback` (may be empty) runs once when all have
  // finished, at once when there are none. A null object waits for nothing.
  static std::shared_ptr<AssetDepWaiter> WaitDep(engine::SceneObject* obj,
                                                 const std::function<void()>& callback);
  // The same as a routine on the resource module's component, which ends once all have
  // finished; its handle is for the caller to wait on.
  static engine::RoutineHandle WaitDep(engine::SceneObject* obj);

  // Forgets the process state (list, events, container, quit flag). For tests.
  static void ResetStatics();

 protected:
  // Starts loading the asset of `resourcePath`.
  virtual void DoProcess(const std::string& resourcePath) = 0;
  // Keeps `loader` so that destroy releases it.
  void HoldLoader(std::shared_ptr<AbstractResourceLoader> loader);

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnQuit() override;

 private:
  static engine::Routine WatchFinish(engine::Ref<KAssetDep> self);
  static engine::Routine CheckFinishedObjects();
  static engine::Routine CheckWaiter(std::shared_ptr<AssetDepWaiter> waiter);
  static engine::Routine WaitDepRoutine(engine::Ref<engine::SceneObject> obj);
  static KAssetDep* CreateOf(const engine::TypeInfo& type, engine::Component* component,
                             const std::string& path);

  static std::list<engine::Ref<KAssetDep>> assetDepsContainer_;

  std::vector<std::function<void()>> texturesLoadedCallback_;
  std::deque<FinishCallback> loadedDependenciesCallback_;
  std::vector<std::shared_ptr<AbstractResourceLoader>> resourceLoaders_;
  std::optional<engine::RoutineHandle> existCustomUpdate_;
  std::optional<std::list<engine::Ref<KAssetDep>>::iterator> assetDepContainerNode_;
  bool newIsInit_ = false;
  // The name of what was reported at finish, for the development check that notices it
  // destroyed while the component still counts on it.
  std::optional<std::string> dependencyObjectName_;
  // Create is adding a component: its wake leaves the initialisation to Create.
  static inline bool creating_ = false;
  // The behaviour the watch routine runs on (the engine host, else the resource module).
  engine::Ref<engine::Behaviour> watchHost_;
};

template <class T>
T* KAssetDep::Create(engine::Component* component, const std::string& path,
                     const std::string& /*assetName*/) {
  return static_cast<T*>(CreateOf(T::StaticType(), component, path));
}

}  // namespace orvessa
