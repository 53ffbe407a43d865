#pragma once

#include "camera/IUserHandlerBase.h"
#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class CameraZoom;
class SceneManager;

// Elastic limits on the main camera's object: while they are on, the pivot mover's late tick
// pulls the DF back into the DF range (the x range of "_distfovBounce", with a raised floor when
// asked) and the pivot into the pan rectangle (x range for x, y range for z), at the speeds
// "_distanceBounceSpeed" and "_panBounceSpeed" per second. They pull back only while the screen
// is not touched: while enabled, the component hears the scene input dispatcher's finger
// actions and pinches (registering as a gesture handler), retrying each tick until a dispatcher
// exists. Main thread only.
class CameraBounceHelper : public engine::Behaviour, public IUserHandlerBase {
  ENGINE_COMPONENT(CameraBounceHelper)

 public:
  // Starting values for the world configuration's DF range and pan rectangle; the scripts may
  // set others (the toolkit's SetCameraViewRangeDefault).
  static engine::Rect DefalutDistFovBounce;
  static engine::Rect DefalutPanBounce;

  // On only when the DF range and the pan rectangle have width (and the pan rectangle height)
  // and the flag is set. Writing keeps false while either rectangle has no width.
  bool EnableBounce() const;
  void SetEnableBounce(bool enabled);
  // The raised DF floor is wanted (the world switches it) / suspended (camera moves of the
  // scripts, through the rig).
  void SetEnableRaise(bool enabled) { _enableRaise = enabled; }
  void SetLockRaise(bool locked) { _lockRaise = locked; }
  // df kept in the DF range, whose floor is raised to "_raiseDF" while raising is wanted and
  // not suspended.
  float GetFixedDF(float df) const;
  // The point's x kept in the pan rectangle's x range and its z in its y range.
  engine::Vector3 GetFixedPosition(const engine::Vector3& point) const;
  // A pinch: state 1 (started) switches the limits off, 4 (ended) on; nothing while any
  // rectangle is empty.
  void OnPinch(float delta, const engine::Vector3& tapPos, int state) override;
  // The other gestures leave the limits alone.
  void OnTap(const engine::Vector3&, engine::SceneObject*) override {}
  void OnDragStart(const engine::Vector3&, const RaycastHitList*) override {}
  void OnDragInProgress(const engine::Vector3&, const RaycastHitList*) override {}
  void OnDragEnd(const engine::Vector3&, const RaycastHitList*) override {}
  void OnPreDragStart(const engine::Vector3&, const RaycastHitList*) override {}
  // A finger went down (`up` false) or up: the limits go off while any finger is down and back
  // on once the last one is lifted.
  void OnFingerAction(bool up);

  // Registered with a dispatcher now.
  ORVESSA_PROPERTY bool IsRegistered() const { return registeredWith_.Get() != nullptr; }

  // The DF range (its x range) and the pan rectangle, and the raised DF floor (the world
  // configuration's "ViewRange" and "ViewRaiseDF").
  const engine::Rect& DistFovBounce() const { return _distfovBounce; }
  void SetDistFovBounce(const engine::Rect& rect) { _distfovBounce = rect; }
  const engine::Rect& PanBounce() const { return _panBounce; }
  void SetPanBounce(const engine::Rect& rect) { _panBounce = rect; }
  float RaiseDF() const { return _raiseDF; }
  void SetRaiseDF(float df) { _raiseDF = df; }

  // The pull-back rates per second.
  ORVESSA_PROPERTY float DistanceBounceSpeed() const { return _distanceBounceSpeed; }
  ORVESSA_PROPERTY float PanBounceSpeed() const { return _panBounceSpeed; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTick() override;

 private:
  bool RectanglesSet() const;
  void Register();
  void Unregister();

  engine::Rect _distfovBounce;
  float _distanceBounceSpeed = 10.0f;
  engine::Rect _panBounce;
  float _panBounceSpeed = 10.0f;
  float _raiseDF = 10.0f;
  bool _enableRaise = false;
  bool _lockRaise = false;
  bool _enableBounce = false;

  engine::Ref<SceneManager> registeredWith_;
  int fingerActionId_ = 0;
};

}  // namespace orvessa
