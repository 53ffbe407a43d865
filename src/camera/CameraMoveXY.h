#pragma once

#include <functional>

#include "camera/ZoomCurveType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class CameraBounceHelper;
class CameraZoom;

// The pivot mover on the main world camera's object. It keeps a target pivot (the point on the
// map the camera looks at, scene field "_lookAt" the pivot transform beside the camera), moves
// it by drags and decaying slides, keeps it in a move area, glides the pivot and the camera
// distance toward their targets, places the camera at pivot − distance × forward in its late
// tick, drives the zoom-level manager every frame and tells the scripts when the camera starts
// ("EVT.Map.OnDragStart") and stops ("EVT.Map.OnDragEnd") moving. Glides are rates per second of
// scaled frame time (factor rate × frame time, at most 1). The camera rig's DF zoom and the
// zoom-amount holder write the distance and fov targets. Main thread only.
class CameraMoveXY : public engine::Behaviour {
  ENGINE_COMPONENT(CameraMoveXY)

 public:
  enum class CameraMovePhase : int { Start = 0, Move = 1, FingerOutMove = 2, End = 3 };
  enum class CameraSlideFrozenAxis : int { X = 0, Y = 1, Z = 2 };

  // The starting move area of the configuration and the scripts: x and y from -40000, 80000 wide
  // until the scripts set another default (the toolkit's SetCameraRangeDefault).
  static engine::Rect DefalutMoveArea;
  // Arrival thresholds: distance difference and squared pivot offset (the world configuration
  // sets them).
  static inline float TweenCameraZoomThreshold = 0.001f;
  static inline float TweenCameraMoveThreshold = 0.001f;

  // (phase, slide vector, target pivot), raised when the target is placed and on drag starts
  // and ends.
  std::function<void(CameraMovePhase, engine::Vector3, engine::Vector3)> OnCameraMoveEvent;

  // A drag step; the movement waits for the next tick (a second step in the same frame
  // replaces it).
  void UpdateMovement(const engine::Vector3& vector, CameraMovePhase phase);
  // Starts a slide along the swipe, scaled by the swipe-scale zoom curve (3 without a zoom-level
  // manager); without a zoom-curve registry the slide is refused with an error line.
  void UpdateSlide(const engine::Vector3& vector);
  // Stops the camera where it is.
  void StopSlide();
  // Ends a slide (telling OnSlidingStoped when one ran).
  void ClearSlide();
  // True when no slide is under way (the slide vector is zero).
  bool IsSliding() const;
  // A drag, a slide, a changed target or a phase other than End.
  bool IsMoving() const;
  // The target pivot. Writing jumps there: a running motion is placed with End first, then the
  // next placement puts the pivot on the new target without gliding.
  const engine::Vector3& IdealPos() const { return _idealPos; }
  void SetIdealPos(const engine::Vector3& position);
  // With smooth the pivot glides to the new target; otherwise the jump above.
  void SetIdealPos(const engine::Vector3& position, bool smooth);
  // A movement handed in directly (masked and scaled like a drag).
  void ForceMovement(const engine::Vector3& vector);
  // The point kept in the move area (a range whose ends are equal is no limit).
  engine::Vector3 ConstrainToMoveArea(const engine::Vector3& point) const;
  // The move area's limits, x and y (the map's z) from the rectangle's sides (the world
  // configuration's "CameraRange").
  void SetMoveArea(const engine::Rect& area);
  // The swipe factor and the slide damping (the world configuration's "FingerSlideScale" and
  // "FingerSlideDamp").
  float SlideScaleRate() const { return _slideScaleRate; }
  void SetSlideScaleRate(float rate) { _slideScaleRate = rate; }
  float SlideDamp() const { return _slideDamp; }
  void SetSlideDamp(float damp) { _slideDamp = damp; }
  // The target camera distance.
  float ZoomDistance() const { return _distanceIdeal; }
  void SetZoomDistance(float distance) { _distanceIdeal = distance; }
  // Called when a slide is stopped.
  std::function<void()> OnSlidingStoped;
  // The look-at pivot transform (scene field "_lookAt"), or none; map streaming follows it.
  ORVESSA_PROPERTY engine::Transform* lookAt() const { return _lookAt.Get(); }

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnTick() override;
  void OnLateTick() override;

 private:
  // The rig's DF zoom, the zoom-amount holder and the bounce limits write the targets directly.
  friend class CameraManager;
  // The zoom-level manager reads the current distance.
  friend class SightManager;
  friend class CameraZoom;

  engine::Vector3 Masked(const engine::Vector3& vector) const;
  void RaiseMoveEvent(CameraMovePhase phase);
  void Place();
  void FindNeighbours();

  bool _cameraMoveUpdate = false;  // the target changed: place it on the next tick
  CameraSlideFrozenAxis frozenAxis = CameraSlideFrozenAxis::Y;
  engine::Vector3 _idealPos;
  engine::Ref<engine::Transform> _lookAt;
  float _sensitivity = 1.0f;
  float _moveAreaXMax = 1000.0f;
  float _moveAreaXMin = -1000.0f;
  float _moveAreaYMax = 2000.0f;
  float _moveAreaYMin = -500.0f;
  float _dragScale = 1.0f;
  float _slideDamp = 0.95f;
  float _slideScaleRate = 1.0f;
  float _slideAdd = 1.0f;
  engine::Vector3 _slideVector;
  CameraMovePhase _currentCameraMovePhase = CameraMovePhase::End;
  engine::Ref<CameraZoom> _cameraZoom;
  engine::Ref<CameraBounceHelper> _bounceHelper;
  engine::Vector3 _moveVector;
  bool _isMoving = false;
  bool _noLerpDamp = false;  // snap: the next placement skips the glide
  float _cameraLerpDamp = 20.0f;
  float _distanceDamp = 20.0f;
  float _distance = 10.0f;
  float _distanceIdeal = 10.0f;
  float _fov = 25.0f;
  float _fovIdeal = 25.0f;
  float _df = 110.0f;
  std::function<void()> _onDistanceReached;
  ZoomCurveType _curveType = ZoomCurveType::FingerSlideScaleCurve;  // the swipe scale
};

}  // namespace orvessa
