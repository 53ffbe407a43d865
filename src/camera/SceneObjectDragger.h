#pragma once

#include <functional>
#include <string>

#include "camera/IUserHandlerBase.h"
#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Component;
}

namespace orvessa {

// Lets the player drag one world object (a building in the world's moving mode) with a finger.
// A gesture handler of the scene input dispatcher that stays switched off until SetActive hands
// it a filter, which picks the draggable object from the colliders under the finger, and a
// callback, which receives the object's new position. A drag starts when the filter accepts a
// hit of the finger down; while it lasts the camera is frozen (with _enableFrozenCamera) and the
// scripts get "EVT.World.ObjectDragStart" and "EVT.World.ObjectDragEnd" with the object. The
// tween components under the dragger are its drag effects, aimed at the moved object.
//
// Registration follows the enabled flag: enabling queues the registration with the dispatcher,
// disabling the removal (both applied at the dispatcher's next tick). The first tick switches
// the component off unless SetActive came first. Main thread only.
class SceneObjectDragger : public ComponentSingleton<SceneObjectDragger>, public IUserHandlerBase {
  ENGINE_COMPONENT(SceneObjectDragger)

 public:
  // Picks the object to drag for a collider under the finger; none refuses it.
  using FilterCall = std::function<engine::SceneObject*(engine::Component* collider)>;
  // Receives the dragged object's new position.
  using DraggingCall = std::function<void(const engine::Vector3& position)>;

  // Freeze the camera while dragging.
  bool _enableFrozenCamera = true;
  // The object being dragged, or none.
  engine::Ref<engine::SceneObject> _draging;

  // Switches the dragger on with both callbacks and sets multi-cast bit 2 on the dispatcher.
  void SetActive(FilterCall filterCall, DraggingCall draggingCall);
  // Clears multi-cast bit 2, switches the dragger off and drops both callbacks.
  void SetDisactive();

  // Aims the drag effects at the entity's label-declutter object; none stops every effect.
  void UpdateEntiyEffect(engine::SceneObject* movingEntity);
  // Stops the drag effects and puts them back at their end values without a target.
  void StopEntiyEffect();

  // The dispatcher's diagnostic text of a hit list.
  static std::string GetMutilHits(const RaycastHitList* hits);
  // The world's diagnostic dump.
  void PrintInfo();

  void OnTap(const engine::Vector3& hitPosition, engine::SceneObject* hitedObject) override;
  void OnPinch(float delta, const engine::Vector3& tapPos, int state) override;
  void OnPreDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnDragInProgress(const engine::Vector3& hitPosition,
                        const RaycastHitList* mutilHits) override;
  void OnDragEnd(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;

 private:
  // The multi-cast bit of the dispatcher this dragger needs for the hits of the finger down.
  static constexpr int kMutilCastBit = 2;

  void SetCameraFrozen(bool frozen) const;
  // Ends the drag under way: the camera free again (when this drag froze it), the end event,
  // no dragged object.
  void FinishDrag();

  // The grab offset: the ground point at the drag start minus the object's position.
  engine::Vector3 _draggingDelta;
  DraggingCall _draggingCall;
  FilterCall _filterCall;
  bool firstTickDone_ = false;
  // A drag is under way (from an accepted start to its end), even if its object died since.
  bool dragging_ = false;
  bool frozeCamera_ = false;
  // The frame of the drag's start, and whether its start event went out: a dragger registered
  // twice sees each step twice and must still make one drag of them.
  int dragFrame_ = -1;
  bool startSent_ = false;
};

}  // namespace orvessa
