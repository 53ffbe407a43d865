#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class CameraMoveXY;

// Holds the requested camera distance on the world camera's object: a target amount and the
// current one, each kept inside its own range (scene data sets the ranges).
// Applying the current amount hands it to the pivot mover as its target distance while the
// mover is there and switched on; otherwise the object is placed at amount × its forward
// direction.
class CameraZoom : public engine::Behaviour {
  ENGINE_COMPONENT(CameraZoom)

 public:
  // The target amount, kept in [_minZoomAmount, _maxZoomAmount].
  float IdealZoomAmount() const { return _idealZoomAmount; }
  void SetIdealZoomAmount(float amount);
  // The current amount; a new value is kept in [_minImmZoomAmount, _maxImmZoomAmount].
  float ZoomAmount() const { return _zoomAmount; }
  void SetZoomAmount(float amount);

  // Takes the defaults once, then sets the immediate and the ideal amount (each kept in its
  // range); with smoothing off the current amount follows at once and is applied.
  void InitZoomAmount(float amount);
  // Sets the immediate, ideal and current amount together (kept in the immediate range) and
  // applies it.
  void SetZoomAmountForce(float amount);

 protected:
  void OnWake() override;

 private:
  float ClampImmediate(float amount) const;
  void UpdateDefault();
  void ApplyZoomAmount();

  float _minZoomAmount = -12.0f;
  float _maxZoomAmount = 14.0f;
  float _minImmZoomAmount = -16.0f;
  float _maxImmZoomAmount = 18.0f;
  float _idealZoomAmount = 0.0f;
  float _zoomAmount = 0.0f;
  float _immediateZoomAmount = 0.0f;
  bool _enableSmooth = true;
  engine::Vector3 _defaultPos;
  bool _isResetDefault = false;
  engine::Ref<CameraMoveXY> _cameraMover;
};

}  // namespace orvessa
