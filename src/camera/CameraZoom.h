#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Holds the requested camera distance on the world camera's object: a target amount and the
// current one, each kept inside its own range (scene data sets the ranges).
class CameraZoom : public engine::Behaviour {
  ENGINE_COMPONENT(CameraZoom)

 public:
  // The target amount, kept in [_minZoomAmount, _maxZoomAmount].
  float IdealZoomAmount() const { return _idealZoomAmount; }
  void SetIdealZoomAmount(float amount);
  // The current amount; a new value is kept in [_minImmZoomAmount, _maxImmZoomAmount].
  float ZoomAmount() const { return _zoomAmount; }
  void SetZoomAmount(float amount);

 private:
  float _minZoomAmount = -12.0f;
  float _maxZoomAmount = 14.0f;
  float _minImmZoomAmount = -16.0f;
  float _maxImmZoomAmount = 18.0f;
  float _idealZoomAmount = 0.0f;
  float _zoomAmount = 0.0f;
};

}  // namespace orvessa
