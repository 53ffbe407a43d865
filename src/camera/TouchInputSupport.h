#pragma once

#include <memory>

#include "camera/FingerDownOnUIDetector.h"
#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// Keeps touches on the interface away from the map. On its first tick it installs the gesture
// library's global touch filter, which refuses every touch that begins over an interface
// element (by the current event system's ray cast; the pass-through object does not count),
// and makes the FingerDownOnUIDetector, which it ticks once a frame from then on.
//
// The first one to wake is the instance; another one warns and stays idle. Destroying the
// instance takes its filter out again and switches scene input back on when its detector held
// it off. Main thread only.
class TouchInputSupport : public ComponentSingleton<TouchInputSupport> {
  ENGINE_COMPONENT(TouchInputSupport)

 public:
  ~TouchInputSupport() override;

  // The interface object through which touches reach the scene (none clears it). Once the
  // detector exists, freezing is switched on with an object and off without one.
  void SetThroughUIObj(engine::SceneObject* obj);

  // Both reach the instance's detector once it exists, and change nothing before that.
  // None removes the callback.
  static void SetDragStartOutUIAction(FingerDownOnUIDetector::DragStartOutUIAction action);
  static void SetDragOutUIFrezonCamera(bool enable);

 protected:
  void OnWake() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  // Whether the screen point lies over an interface element that is not the pass-through
  // object.
  bool IsOverUI(const engine::Vector2& position) const;
  bool IsThroughUIObj(engine::SceneObject* object) const;
  void Start();
  void StopFilter();

  engine::Ref<engine::SceneObject> _throughUIObj;
  std::unique_ptr<FingerDownOnUIDetector> _onUIDetector;
  bool filterInstalled_ = false;
};

}  // namespace orvessa
