#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// The placeholder that shows one instance of a template chosen by path inside a window. The
// instance always comes from the asset cache and sits under the container's object. The
// container remembers the path it is loading and refuses a second load of that path; the old
// instance leaves only when the new one arrives, so a switch shows no empty frame. A
// load-on-start container frees its instance when it stays disabled past the end of the frame
// and loads it again when enabled; a container that cleans on disable tells the scripts
// through a one-shot on-clean callback.
class PrefabUIContainer : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabUIContainer)

 public:
  using InitFinished = std::function<void(engine::SceneObject* instance)>;

  // Scene fields of the same names.
  bool loadOnStart = false;
  // The short template name or asset path wanted now.
  std::string prefab;
  // Give a new instance the identity local placement.
  bool resetTRS = true;
  // Whiten the instance's root image.
  bool resetColor = true;
  // Without resetTRS, keep the instance's own (anchored) position across re-parenting.
  bool holdPos = false;
  bool useAsync = false;
  // Free the instance when disabled even without loadOnStart.
  bool isCleanOnDisable = false;

  // Activate the instance when it is attached (scene field "showOnLoad").
  bool IsShowOnLoad() const { return showOnLoad_; }
  void SetIsShowOnLoad(bool show) { showOnLoad_ = show; }
  // The path of the load in flight; empty when none. Setting it writes a flow log line.
  std::string loadingPrefab() const { return loadingPrefab_; }
  void SetloadingPrefab(const std::string& path);
  // True while ClearChildren runs, so that clears reaching each other through nested
  // containers do not recurse.
  ORVESSA_PROPERTY bool InCleaning() const { return inCleaning_; }
  void SetInCleaning(bool cleaning) { inCleaning_ = cleaning; }

  // Loads `prefab`; an empty one clears.
  virtual void RefreshChildren();
  // Gives the instance back to the cache, after clearing the containers inside it. Leaves
  // loadingPrefab alone.
  virtual void ClearChildren();
  // The set-up of each attached instance: whitens its root image (resetColor).
  virtual void OnPrefabInited(engine::SceneObject* instance);
  // Whether a load of `want` is needed: not for the path shown or loading now.
  virtual bool IsNeedChange(const std::string& want) const;

  // Called with each attached instance; kept after it fires. None clears it.
  void SetInitFinishedCallback(InitFinished callback) { initFinishedCall_ = std::move(callback); }
  // Called once, at the next disable while cleaning on disable (or loadOnStart) is in force.
  void SetOnCleanCallback(std::function<void()> callback) { onCleanCall_ = std::move(callback); }
  void SetCleanOnDisable(bool flag) { isCleanOnDisable = flag; }
  // The instance shown now, or null.
  engine::SceneObject* GetPrefabObject() const;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Writes a flow line to the engine log when the interface log level is above 1.
  static void FlowLog(const std::string& line);

 private:
  void LoadPrefab();
  // The answer of a load: `path` is the resolved path, `requested` the name the load was made
  // for, `parent` the container's transform when it was made.
  void Arrive(engine::SceneObject* instance, const std::string& path, const std::string& requested,
              engine::Transform* parent);
  void Attach(engine::SceneObject& instance, const std::string& path, engine::Transform* parent);
  // Loads when nothing is shown or loading: the start and enable steps of load-on-start ones.
  void LoadIfEmpty();
  // The end-of-frame check after a disable.
  void CheckAfterDisable(float disableTick, uint32_t enableCount);

  bool showOnLoad_ = false;
  engine::Ref<engine::SceneObject> cloneObj_;
  InitFinished initFinishedCall_;
  std::function<void()> onCleanCall_;
  std::string loadingPrefab_;
  // Real time of the last start or enable of a load-on-start container; 0 after destroy.
  float enabledTick_ = 0.0f;
  // Counts those enables, so that an enable in the same instant as a disable still counts
  // as later.
  uint32_t enableCount_ = 0;
  bool inCleaning_ = false;
  bool isInited_ = false;
  bool destroyed_ = false;
};

}  // namespace orvessa
