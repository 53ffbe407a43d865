/*
 * Keeps a camera distance as three amounts: the ideal one, the current one and an immediate one,
 * limited by two ranges. With smoothing on, each tick moves the current amount towards the ideal
 * and applies it; with smoothing off, a tick does nothing and only the init and force calls apply
 * an amount. Applying writes into the mover's target distance or, failing that, into the
 * transform.
 */
#include "camera/CameraZoom.h"

#include <algorithm>
#include <memory>

#include "camera/CameraMoveXY.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& CameraZoom::StaticType() {
  // The lambda runs once, on the first call. Only the tuning values and amounts are listed as
  // fields; the default position, its flag and the mover reference are runtime state.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CameraZoom", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CameraZoom>(); });
    info.AddField(engine::MakeField("_minZoomAmount", &CameraZoom::_minZoomAmount))
        .AddField(engine::MakeField("_maxZoomAmount", &CameraZoom::_maxZoomAmount))
        .AddField(engine::MakeField("_minImmZoomAmount", &CameraZoom::_minImmZoomAmount))
        .AddField(engine::MakeField("_maxImmZoomAmount", &CameraZoom::_maxImmZoomAmount))
        .AddField(engine::MakeField("_idealZoomAmount", &CameraZoom::_idealZoomAmount))
        .AddField(engine::MakeField("_zoomAmount", &CameraZoom::_zoomAmount))
        .AddField(engine::MakeField("_enableSmooth", &CameraZoom::_enableSmooth))
        .AddField(engine::MakeField("_smoothDamp", &CameraZoom::_smoothDamp))
        .AddField(engine::MakeField("_zoomSpeed", &CameraZoom::_zoomSpeed));
    return info;
  }();
  return type;
}

void CameraZoom::SetIdealZoomAmount(float amount) {
  // max before min: a range set the wrong way round still gives one answer, never UB.
  _idealZoomAmount = std::max(_minZoomAmount, std::min(amount, _maxZoomAmount));
}

void CameraZoom::SetZoomAmount(float amount) {
  // The comparison comes before the clamp, so asking for the current amount again changes nothing.
  if (amount == _zoomAmount) return;
  _zoomAmount = ClampImmediate(amount);
}

float CameraZoom::ClampImmediate(float amount) const {
  return std::max(_minImmZoomAmount, std::min(amount, _maxImmZoomAmount));
}

void CameraZoom::OnWake() {
  _defaultPos = GetTransform()->Position();
  _cameraMover = engine::Ref<CameraMoveXY>(GetSceneObject()->GetComponent<CameraMoveXY>());
}

void CameraZoom::OnTick() {
  if (!_enableSmooth) return;
  // The step is a share of the remaining gap: from 0 towards 10 with a frame of 0.02 s and a damp
  // of 4, the factor is 0.08 and the amount becomes 0.8.
  SetZoomAmount(
      engine::Mathf::Lerp(_zoomAmount, _idealZoomAmount, engine::Time::DeltaTime() * _smoothDamp));
  _immediateZoomAmount = ClampImmediate(_zoomAmount);
  ApplyZoomAmount();
}

float CameraZoom::ZoomPercent() const {
  const float range = _maxZoomAmount - _minZoomAmount;
  // The current amount obeys the wider immediate range, so the result can leave 0 to 1: with the
  // default ranges, 1 gives 13 / 26 = 0.5 but 18 gives 30 / 26, about 1.15.
  return range == 0.0f ? 0.0f : (_zoomAmount - _minZoomAmount) / range;
}

void CameraZoom::SetDefaults() {
  UpdateDefault();
}

void CameraZoom::UpdateDefault() {
  if (_isResetDefault) return;
  _defaultPos = GetTransform()->Position();
  _isResetDefault = true;
  if (CameraMoveXY* mover = _cameraMover.Get()) _zoomAmount = mover->_distanceIdeal;
}

void CameraZoom::InitZoomAmount(float amount) {
  // Must come first, because it may overwrite the current amount with the mover's distance, which
  // is then where the glide starts.
  UpdateDefault();
  _immediateZoomAmount = ClampImmediate(amount);
  SetIdealZoomAmount(amount);
  if (!_enableSmooth) {
    _zoomAmount = _immediateZoomAmount;
    ApplyZoomAmount();
  }
}

void CameraZoom::SetZoomAmountForce(float amount) {
  // Marks the defaults as taken, so that a later UpdateDefault can't replace the forced amount
  // with the mover's distance.
  _isResetDefault = true;
  _immediateZoomAmount = ClampImmediate(amount);
  // The ideal range may cut the amount further: with the default ranges, forcing 25 gives a
  // current amount of 18 and an ideal of 14, and smoothing then glides from 18 to 14.
  SetIdealZoomAmount(_immediateZoomAmount);
  SetZoomAmount(_immediateZoomAmount);
  ApplyZoomAmount();
}

void CameraZoom::ApplyZoomAmount() {
  CameraMoveXY* mover = _cameraMover.Get();
  if (mover && mover->IsEnabled()) {
    mover->_distanceIdeal = _zoomAmount;
  } else {
    engine::Transform& transform = *GetTransform();
    transform.SetPosition(transform.Forward() * _zoomAmount);
  }
}

}  // namespace orvessa
