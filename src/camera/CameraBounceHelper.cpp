/*
 * Keeps the limits for camera distance and pan, and switches the bounce off while fingers are at
 * work and on again afterwards. Touch news arrives from the SceneManager in two ways, through a
 * finger subscription and as a user handler for pinches, and both end in SetEnableBounce. The
 * component registers when enabled, retries on each tick until a dispatcher exists, and
 * unregisters when disabled or destroyed.
 */
#include "camera/CameraBounceHelper.h"

#include <algorithm>
#include <memory>

#include "camera/FingersDown.h"
#include "camera/SceneManager.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

engine::Rect CameraBounceHelper::DefalutDistFovBounce =
    engine::Rect::MinMaxRect(1.0f, 10000.0f, 0.0f, 1.0f);
engine::Rect CameraBounceHelper::DefalutPanBounce(0.0f, 10000.0f, 0.0f, 10000.0f);

const engine::TypeInfo& CameraBounceHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CameraBounceHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CameraBounceHelper>(); });
    info.AddField(engine::MakeField("_distfovBounce", &CameraBounceHelper::_distfovBounce))
        .AddField(
            engine::MakeField("_distanceBounceSpeed", &CameraBounceHelper::_distanceBounceSpeed))
        .AddField(engine::MakeField("_panBounce", &CameraBounceHelper::_panBounce))
        .AddField(engine::MakeField("_panBounceSpeed", &CameraBounceHelper::_panBounceSpeed))
        .AddField(engine::MakeField("_raiseDF", &CameraBounceHelper::_raiseDF))
        .AddField(engine::MakeField("_enableBounce", &CameraBounceHelper::_enableBounce));
    return info;
  }();
  return type;
}

bool CameraBounceHelper::RectanglesSet() const {
  return _distfovBounce.width != 0.0f && _panBounce.width != 0.0f && _panBounce.height != 0.0f;
}

bool CameraBounceHelper::EnableBounce() const {
  // The rectangles are tested again here because they may have been changed since the flag was
  // set.
  return RectanglesSet() && _enableBounce;
}

void CameraBounceHelper::SetEnableBounce(bool enabled) {
  if (_distfovBounce.width == 0.0f || _panBounce.width == 0.0f) {
    _enableBounce = false;
    return;
  }
  _enableBounce = enabled && _panBounce.height != 0.0f;
}

float CameraBounceHelper::GetFixedDF(float df) const {
  float floor = _distfovBounce.XMin();
  // The raised floor counts only while raising is enabled and not locked. With limits 10 to 50 and
  // a raise of 20, a df of 15 becomes 20; with a raise of 60, every df gives 60.
  if (_enableRaise && !_lockRaise) floor = std::max(floor, _raiseDF);
  // max before min: a floor raised above the top still gives one answer.
  return std::max(floor, std::min(df, _distfovBounce.XMax()));
}

engine::Vector3 CameraBounceHelper::GetFixedPosition(const engine::Vector3& point) const {
  engine::Vector3 fixed = point;
  // The rectangle lies on the ground plane: its x range limits x, its y range limits z, and the
  // height is left alone. With an x range of 0 to 100, 130 becomes 100.
  fixed.x = std::max(_panBounce.XMin(), std::min(fixed.x, _panBounce.XMax()));
  fixed.z = std::max(_panBounce.YMin(), std::min(fixed.z, _panBounce.YMax()));
  return fixed;
}

void CameraBounceHelper::OnPinch(float, const engine::Vector3&, int state) {
  if (!RectanglesSet()) return;
  // State 1 turns the bounce off and state 4 turns it on; other states leave the flag as it is.
  if (state == 1) SetEnableBounce(false);
  if (state == 4) SetEnableBounce(true);
}

void CameraBounceHelper::OnFingerAction(bool up) {
  // Lifting one of several fingers changes nothing; the bounce returns only with the lift that
  // leaves none down.
  if (up && FingersDown() == 0) {
    SetEnableBounce(true);
  } else if (!up) {
    SetEnableBounce(false);
  }
}

void CameraBounceHelper::OnEnable() {
  Register();
}

void CameraBounceHelper::OnDisable() {
  Unregister();
}

void CameraBounceHelper::OnDestroy() {
  Unregister();
}

void CameraBounceHelper::OnTick() {
  // The dispatcher may wake after the camera: keep trying while enabled.
  if (!IsRegistered()) Register();
}

void CameraBounceHelper::Register() {
  if (IsRegistered()) return;
  SceneManager* dispatcher = SceneManager::Instance();
  if (!dispatcher) return;
  // The subscription may outlive this component: it reaches it through a handle.
  const engine::Ref<CameraBounceHelper> self(this);
  fingerActionId_ = dispatcher->AddFingerActionEvent(
      [self](engine::gestures::FingerDownEvent*, engine::gestures::FingerUpEvent* up) {
        if (CameraBounceHelper* bounce = self.Get()) bounce->OnFingerAction(up != nullptr);
      });
  dispatcher->AddUserHandler(this);
  registeredWith_ = engine::Ref<SceneManager>(dispatcher);
}

void CameraBounceHelper::Unregister() {
  SceneManager* dispatcher = registeredWith_.Get();
  // Both fields are cleared first, so a second call, as when OnDestroy follows OnDisable, finds no
  // dispatcher and returns. Removal goes to the dispatcher that was registered with, even if
  // Instance() has changed since.
  registeredWith_ = {};
  const int id = fingerActionId_;
  fingerActionId_ = 0;
  if (!dispatcher) return;
  dispatcher->RemoveFingerActionEvent(id);
  dispatcher->RemoveUserHandler(this);
}

}  // namespace orvessa
