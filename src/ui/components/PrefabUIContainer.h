#pragma once

#include <functional>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// The placeholder that shows one template instance inside a window: the wanted template
// path, whether it loads asynchronously, and whether it drops its instance when disabled.
// Instances come from the asset cache and are placed under the container's own object.
// With cleaning on, a disabled container keeps its instance until the end of the frame and
// drops it only when it is still disabled then, so that a window switched off and on again in
// one frame keeps what it shows; a container that is destroyed drops it at once.
class PrefabUIContainer : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabUIContainer)

 public:
  using InitFinished = std::function<void(engine::SceneObject* instance)>;

  // Scene fields of the same names.
  std::string prefab;
  bool useAsync = false;
  bool isCleanOnDisable = false;

  void SetCleanOnDisable(bool flag) { isCleanOnDisable = flag; }
  // False when the path is the one shown now or the one being loaded.
  bool IsNeedChange(const std::string& path) const;
  // Called with each instance the container shows; kept after it fires. None clears it.
  void SetInitFinishedCallback(InitFinished callback) { initFinished_ = std::move(callback); }
  // Called once when the container, disabled with cleaning on, drops its instance.
  void SetOnCleanCallback(std::function<void()> callback) { onClean_ = std::move(callback); }
  // Loads `prefab` (an empty path clears), synchronously or through the asset cache's queue.
  // A late result of an older path is given back instead of shown.
  void RefreshChildren();
  // Drops the loaded instance and forgets any load under way.
  virtual void ClearChildren();
  // The instance shown now, or null.
  engine::SceneObject* GetPrefabObject() const;
  // True while ClearChildren runs, so that clears reaching each other through nested
  // containers do not recurse.
  ORVESSA_PROPERTY bool InCleaning() const { return inCleaning_; }
  void SetInCleaning(bool cleaning) { inCleaning_ = cleaning; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show(engine::SceneObject* instance, const std::string& path);
  // The end-of-frame check after a disable: drops the instance unless the container is on
  // again (or no longer cleans).
  void CleanIfStillDisabled();
  // Drops the instance and calls the on-clean callback once.
  void Clean();

  InitFinished initFinished_;
  std::function<void()> onClean_;
  engine::Ref<engine::SceneObject> instance_;
  std::string shownPath_;
  std::string loadingPath_;
  // Counts the loads started, so that a late answer of an earlier one is recognised.
  unsigned loadSerial_ = 0;
  // A disable is waiting for its end-of-frame check.
  bool cleanPending_ = false;
  bool inCleaning_ = false;
};

// The placeholder that loads a sprite-carrier template and shows the carrier's sprite; it
// names itself as the carrier's owner. Only the type stands so far.
class UIImageRepalcePrefab : public PrefabUIContainer {
  ENGINE_COMPONENT(UIImageRepalcePrefab)
};

}  // namespace orvessa
