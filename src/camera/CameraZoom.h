#pragma once

#include "core/Internal.h"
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
  // Read and written; nothing else uses it.
  float ZoomSpeed() const { return _zoomSpeed; }
  void SetZoomSpeed(float speed) { _zoomSpeed = speed; }
  // The object's world position when the defaults were taken.
  ORVESSA_PROPERTY const engine::Vector3& DefaultPos() const { return _defaultPos; }
  // Where the current amount lies in the ideal range, 0 at its minimum and 1 at its maximum.
  ORVESSA_PROPERTY float ZoomPercent() const;
  // Takes the defaults (world position; the mover's target distance as the current amount)
  // unless they were taken already.
  void SetDefaults();

 protected:
  void OnWake() override;
  // With smoothing on, the current amount glides to the ideal one at "_smoothDamp" per second
  // and is applied.
  void OnTick() override;

 private:
  // The toolkit's SetCameraDistanceRange writes the ranges.
  friend class KEGUIToolsCamera;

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
  float _smoothDamp = 4.0f;
  float _zoomSpeed = 5.0f;
  engine::Vector3 _defaultPos;
  bool _isResetDefault = false;
  engine::Ref<CameraMoveXY> _cameraMover;
};

}  // namespace orvessa
