#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

class AssetFileLoader;

// The base of the scene template containers: shows one instance of the template at
// `subPrefabPath` under its own object and owns its life. Templates come from the asset cache
// (AppDefine::UseUIRes, instances pooled and given back on clear) or from a reference-counted
// loader of the resource module (instances are plain clones, destroyed on clear). Loads are
// synchronous or asynchronous as the kind's UseAsync answers; of several asynchronous requests
// only the latest one attaches its instance: each request takes a token, and a newer request,
// a clear or the container's end voids the older ones, whose late instances go back to the
// cache. Attaching an instance gives a previous one back first. Main thread only.
class PrefabContainer : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabContainer)

 public:
  using InitFinished = std::function<void(engine::SceneObject* instance)>;

  // Scene field: the template's short name (looked up in the bundle index) or full asset
  // path; "" shows nothing.
  std::string subPrefabPath;

  // The base keeps the choice InitPrefab stores; the kinds answer from their own fields.
  ORVESSA_PROPERTY virtual bool UseAsync() const { return m_useAsync; }
  virtual void SetUseAsync(bool useAsync) { m_useAsync = useAsync; }
  // Whether the kind resets a new instance's position (nothing reads it).
  ORVESSA_PROPERTY virtual bool NeedResetInitPos() const { return true; }
  // True while ClearChildren runs, so that clears reaching each other through nested
  // containers do not recurse.
  ORVESSA_PROPERTY bool InCleaning() const { return inCleaning_; }
  void SetInCleaning(bool cleaning) { inCleaning_ = cleaning; }

  // Loads `subPrefabPath` (resolved through the bundle index, else used as it is): at once,
  // returning the placed instance, or asynchronously when UseAsync answers true (null now).
  // An empty path releases the loader and leaves a present instance in place. A path that
  // would leave the asset folders is refused with an error line.
  engine::SceneObject* InitPrefab(bool isUseAsync);
  // Re-applies the kind's properties to a new instance; the base does nothing.
  virtual void RestoePrefabProperty() {}
  // The capture counterpart of RestoePrefabProperty; the base does nothing.
  virtual void SavePrefabProperty() {}
  // Loads by the rules of the container's kind; the base does nothing.
  virtual void RefreshChildren() {}
  // Clears the containers nested in the instance (both kinds, those not cleaning already),
  // gives the instance back, voids pending requests, stops the loader wait and releases the
  // loader.
  virtual void ClearChildren();
  // The instance shown now, or null.
  engine::SceneObject* GetCloneObject() const { return cloneObj.Get(); }
  // Called with each newly placed instance; replaces the earlier one, none removes it.
  void SetInitFinishedCallback(InitFinished callback) { initFinishedCall = std::move(callback); }
  // A clone of `prefab` made as a child of the container, keeping the template's local
  // position, rotation and scale; null for none.
  engine::SceneObject* CreatePrefabInstance(engine::SceneObject* prefab);
  // The editor preview hook: always null.
  engine::SceneObject* InitPrefabInEditor(const std::string& relativePath);

 protected:
  void OnDestroy() override;

  // The kind's set-up of a new instance; the base does nothing.
  virtual void InitInstance(engine::SceneObject* /*instance*/) {}
  // Starts an asynchronous request for an already resolved path; it voids older requests.
  void InitPrefabAsync(const std::string& relativePath);
  // The bundle-loader wait: once per frame until the loader completes (then attaches when the
  // request is still the latest) or waits for disposal.
  engine::Routine WattingForAsyncLoad(std::string relativePath,
                                      std::shared_ptr<AssetFileLoader> loader, uint64_t token);
  // Stops the bundle-loader wait, unless the application is quitting, and forgets it.
  void StopLoadCoroutine();
  // Releases the held loader, unless it already waits for disposal, and forgets it.
  void ReleaseAssetLoader();

  // An instance was placed (in bundle-loader mode: an asynchronous load finished) since the
  // last clear.
  bool inited = false;
  engine::Ref<engine::SceneObject> cloneObj;
  // The loader holding the template's bundle in bundle-loader mode; one reference owned.
  std::shared_ptr<AssetFileLoader> assetLoader;
  // The path of the latest asynchronous request.
  std::string newLoadAsync;
  InitFinished initFinishedCall;
  // The pending bundle-loader wait on the resource module.
  engine::RoutineHandle enumLoadAsync;
  bool m_useAsync = false;

 private:
  // `subPrefabPath` with every "/" made "_".
  std::string InstanceName() const;
  // Whether a path may be loaded; an error line when not.
  static bool IsLoadablePath(const std::string& path);
  // Names an arrived instance, records it, sets it up and reports it.
  void AttachArrived(engine::SceneObject& instance, const std::string& path);
  // Gives the recorded instance back (the containers nested in it cleared first) and forgets
  // it.
  void RemoveInstance();
  // Whether `token` is still the latest request of this container.
  bool IsLatest(uint64_t token, const std::string& path) const {
    return token == requestToken_ && path == newLoadAsync;
  }

  uint64_t requestToken_ = 0;
  bool inCleaning_ = false;
};

}  // namespace orvessa
