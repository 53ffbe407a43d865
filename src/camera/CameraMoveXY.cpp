/*
 * Turns drags and slides into a target pivot, then moves the real pivot and the camera after it.
 * Input calls mostly store state: UpdateMovement leaves one step in _moveVector, UpdateSlide a
 * per-tick step in _slideVector with its decay factor _slideAdd at 1. OnTick adds both to
 * _idealPos and Place clamps and announces it; OnLateTick then glides or snaps to that target and
 * to the distance and fov targets, which CameraManager also writes. _currentCameraMovePhase tracks
 * the gesture across these calls.
 */
#include "camera/CameraMoveXY.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>

#include "camera/CameraBounceHelper.h"
#include "camera/CameraManager.h"
#include "camera/CameraZoom.h"
#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// The swipe scale when no zoom curve answers.
constexpr float kDefaultSlideScale = 3.0f;
// A drag step this short or shorter is dropped.
constexpr float kMinMoveLength = 0.01f;
// A slide ends when its factor falls to this or when every part of its step is below kMinStep.
constexpr float kMinSlideFactor = 0.01f;
constexpr float kMinStep = 0.03f;
// A glide closes only part of the gap each frame, so without this snap _fov could stay unequal to
// _fovIdeal and RefreshFov would keep running.
constexpr float kFovSnap = 0.00001f;

// An exact test is enough because cleared vectors are assigned zero; it means "nothing stored",
// not "very short".
bool IsZero(const engine::Vector3& v) {
  return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// A rate of 20 gives 0.4 in a 0.02 s frame and 1 from 0.05 s on, so a long frame lands on the
// target instead of passing it.
float GlideFactor(float rate) {
  return engine::Mathf::Clamp01(rate * engine::Time::DeltaTime());
}

}  // namespace

// The area runs from -40000 to 40000 on both axes. An instance clamps to its own _moveArea fields,
// so this has no effect on it until passed to SetMoveArea.
engine::Rect CameraMoveXY::DefalutMoveArea(-40000.0f, -40000.0f, 80000.0f, 80000.0f);

const engine::TypeInfo& CameraMoveXY::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CameraMoveXY", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CameraMoveXY>(); });
    // The strings are the scene field names, so changing one cuts the field off from its stored
    // value. Running state such as _idealPos and the phase is not bound.
    info.AddField(engine::MakeField("frozenAxis", &CameraMoveXY::frozenAxis))
        .AddField(engine::MakeField("_lookAt", &CameraMoveXY::_lookAt))
        .AddField(engine::MakeField("_sensitivity", &CameraMoveXY::_sensitivity))
        .AddField(engine::MakeField("_moveAreaXMax", &CameraMoveXY::_moveAreaXMax))
        .AddField(engine::MakeField("_moveAreaXMin", &CameraMoveXY::_moveAreaXMin))
        .AddField(engine::MakeField("_moveAreaYMax", &CameraMoveXY::_moveAreaYMax))
        .AddField(engine::MakeField("_moveAreaYMin", &CameraMoveXY::_moveAreaYMin))
        .AddField(engine::MakeField("_dragScale", &CameraMoveXY::_dragScale))
        .AddField(engine::MakeField("_slideDamp", &CameraMoveXY::_slideDamp))
        .AddField(engine::MakeField("_slideScaleRate", &CameraMoveXY::_slideScaleRate))
        .AddField(engine::MakeField("_cameraLerpDamp", &CameraMoveXY::_cameraLerpDamp))
        .AddField(engine::MakeField("_distanceDamp", &CameraMoveXY::_distanceDamp))
        .AddField(engine::MakeField("_distance", &CameraMoveXY::_distance))
        .AddField(engine::MakeField("_distanceIdeal", &CameraMoveXY::_distanceIdeal))
        .AddField(engine::MakeField("_fov", &CameraMoveXY::_fov))
        .AddField(engine::MakeField("_fovIdeal", &CameraMoveXY::_fovIdeal))
        .AddField(engine::MakeField("_df", &CameraMoveXY::_df))
        .AddField(engine::MakeField("_curveType", &CameraMoveXY::_curveType));
    return info;
  }();
  return type;
}

void CameraMoveXY::OnWake() {
  // Starting the target on the pivot keeps the first late tick from gliding away from the scene's
  // own position.
  if (engine::Transform* pivot = _lookAt.Get()) _idealPos = pivot->LocalPosition();
}

void CameraMoveXY::OnStart() {
  FindNeighbours();
}

void CameraMoveXY::FindNeighbours() {
  engine::SceneObject* object = GetSceneObject();
  _cameraZoom = engine::Ref<CameraZoom>(object->GetComponent<CameraZoom>());
  _bounceHelper = engine::Ref<CameraBounceHelper>(object->GetComponent<CameraBounceHelper>());
}

// With Y frozen, (3, 5, 2) becomes (3, 0, 2). Only movement vectors pass through here; target
// positions keep all three parts.
engine::Vector3 CameraMoveXY::Masked(const engine::Vector3& vector) const {
  engine::Vector3 masked = vector;
  if (frozenAxis == CameraSlideFrozenAxis::X) masked.x = 0.0f;
  if (frozenAxis == CameraSlideFrozenAxis::Y) masked.y = 0.0f;
  if (frozenAxis == CameraSlideFrozenAxis::Z) masked.z = 0.0f;
  return masked;
}

// The phase is passed in because it can differ from the stored one: a touch during a slide
// announces Start while End is stored.
void CameraMoveXY::RaiseMoveEvent(CameraMovePhase phase) {
  if (OnCameraMoveEvent) OnCameraMoveEvent(phase, _slideVector, _idealPos);
}

void CameraMoveXY::UpdateMovement(const engine::Vector3& vector, CameraMovePhase phase) {
  _moveVector = Masked(vector) * _dragScale;
  const bool ended = _currentCameraMovePhase == CameraMovePhase::End;
  switch (phase) {
    case CameraMovePhase::End:
      if (!ended) {
        _currentCameraMovePhase = CameraMovePhase::End;
        // Even without movement this makes the next tick reach Place, which announces End, unless
        // a slide begun meanwhile turns the phase to FingerOutMove.
        _cameraMoveUpdate = true;
      }
      break;
    case CameraMovePhase::Move:
      // Tested after masking, so a drag purely along the frozen axis counts as a finger at rest.
      if (!IsZero(_moveVector)) {
        ClearSlide();
        if (ended) {
          _currentCameraMovePhase = CameraMovePhase::Start;
          RaiseMoveEvent(CameraMovePhase::Start);
        } else {
          _currentCameraMovePhase = CameraMovePhase::Move;
        }
      } else if (!ended && !IsZero(_slideVector)) {
        // A resting finger halts the slide. Clearing comes first so that the End event carries a
        // zero slide vector.
        ClearSlide();
        _currentCameraMovePhase = CameraMovePhase::End;
        RaiseMoveEvent(CameraMovePhase::End);
      }
      break;
    case CameraMovePhase::Start:
      if (_currentCameraMovePhase == CameraMovePhase::FingerOutMove) {
        _currentCameraMovePhase = CameraMovePhase::End;
        _cameraMoveUpdate = true;
        RaiseMoveEvent(CameraMovePhase::Start);
      } else if (ended) {
        _currentCameraMovePhase = CameraMovePhase::Start;
        RaiseMoveEvent(CameraMovePhase::Start);
      }
      // Drops the rest of the glide: the next late tick snaps to the targets. While bounce is
      // enabled its branch runs first and the flag stays set.
      _noLerpDamp = true;
      break;
    case CameraMovePhase::FingerOutMove:
      break;
  }
}

void CameraMoveXY::UpdateSlide(const engine::Vector3& vector) {
  float scale = kDefaultSlideScale;
  try {
    // Nothing has been written yet, so a throw leaves any running slide and pending drag step as
    // they were.
    scale = ZoomCurveDefine::GetValue(static_cast<int32_t>(_curveType), kDefaultSlideScale);
  } catch (const std::exception& error) {
    engine::Debug::LogError(Format("[CameraMoveXY]Slide refused: {0}", error.what()));
    return;
  }
  // With scale 3 and rate 1, a swipe of 2000 gives a step of 6. The step is added per tick; only
  // its decay depends on frame time.
  _slideVector = Masked(vector) * (scale * _slideScaleRate * 0.001f);
  _moveVector = engine::Vector3::Zero();
  _slideAdd = 1.0f;
}

void CameraMoveXY::ClearSlide() {
  if (IsZero(_slideVector)) return;
  // The handler runs while the slide vector is still set, so it must not call ClearSlide itself,
  // which would call it again.
  if (OnSlidingStoped) OnSlidingStoped();
  _slideVector = engine::Vector3::Zero();
}

void CameraMoveXY::StopSlide() {
  if (OnSlidingStoped) OnSlidingStoped();
  _moveVector = engine::Vector3::Zero();
  _slideVector = engine::Vector3::Zero();
  // In phase End the target is left alone, so a smooth move under way keeps gliding.
  if (_currentCameraMovePhase == CameraMovePhase::End) return;
  _currentCameraMovePhase = CameraMovePhase::End;
  // Pulling the target back to the pivot stops the camera here: with the pivot at x 10 and the
  // target at 14, the target becomes 10.
  if (engine::Transform* pivot = _lookAt.Get()) _idealPos = pivot->LocalPosition();
  _noLerpDamp = true;
  _cameraMoveUpdate = true;
}

bool CameraMoveXY::IsSliding() const {
  // True when no slide runs: the callers read it in this sense.
  return IsZero(_slideVector);
}

// The remaining glide is not counted: once Place has cleared the flag in phase End, this can be
// false while the pivot still travels.
bool CameraMoveXY::IsMoving() const {
  return _currentCameraMovePhase != CameraMovePhase::End || _cameraMoveUpdate ||
         !IsZero(_slideVector) || !IsZero(_moveVector);
}

void CameraMoveXY::SetIdealPos(const engine::Vector3& position) {
  _moveVector = engine::Vector3::Zero();
  ClearSlide();
  if (_currentCameraMovePhase != CameraMovePhase::End) {
    // The old motion is closed before the new target is written, so listeners get End with the old
    // position.
    _currentCameraMovePhase = CameraMovePhase::End;
    _cameraMoveUpdate = false;
    Place();
  }
  _idealPos = position;
  _currentCameraMovePhase = CameraMovePhase::End;
  _cameraMoveUpdate = true;
  _noLerpDamp = true;
}

void CameraMoveXY::SetIdealPos(const engine::Vector3& position, bool smooth) {
  if (!smooth) {
    SetIdealPos(position);
    return;
  }
  // Phase and slide are untouched, so a running slide goes on adding its steps to the new target.
  _idealPos = position;
  _cameraMoveUpdate = true;
}

void CameraMoveXY::ForceMovement(const engine::Vector3& vector) {
  _moveVector = Masked(vector) * _dragScale;
  if (!IsZero(_moveVector)) {
    ClearSlide();
  } else if (_currentCameraMovePhase != CameraMovePhase::End && !IsZero(_slideVector)) {
    ClearSlide();
    _currentCameraMovePhase = CameraMovePhase::End;
  }
}

// The target is not clamped here; an idle camera outside the new area stays until the next Place.
void CameraMoveXY::SetMoveArea(const engine::Rect& area) {
  _moveAreaXMin = area.XMin();
  _moveAreaXMax = area.XMax();
  _moveAreaYMin = area.YMin();
  _moveAreaYMax = area.YMax();
}

engine::Vector3 CameraMoveXY::ConstrainToMoveArea(const engine::Vector3& point) const {
  engine::Vector3 p = point;
  if (_moveAreaXMax != _moveAreaXMin) {
    p.x = engine::Mathf::Clamp(p.x, _moveAreaXMin, _moveAreaXMax);
  }
  if (_moveAreaYMax != _moveAreaYMin) {
    // With the default limits and Y frozen, (1500, 30, -800) becomes (1000, 30, -500): height
    // passes through and the second range limits z.
    float& second = frozenAxis == CameraSlideFrozenAxis::Y ? p.z : p.y;
    second = engine::Mathf::Clamp(second, _moveAreaYMin, _moveAreaYMax);
  }
  return p;
}

void CameraMoveXY::Place() {
  // Cleared before the event, so a handler that sets a new target keeps its request for the next
  // tick.
  _cameraMoveUpdate = false;
  _idealPos = ConstrainToMoveArea(_idealPos);
  RaiseMoveEvent(_currentCameraMovePhase);
}

void CameraMoveXY::OnTick() {
  if (_moveVector.Magnitude() > kMinMoveLength) {
    _idealPos += _moveVector * _sensitivity;
    _moveVector = engine::Vector3::Zero();
    _cameraMoveUpdate = true;
  }
  if (_slideAdd > 0.0f) {
    // Taken before the decay, so the first step has full length. At damping 0.95 and 0.02 s the
    // factor then falls from 1 to 0.981.
    const engine::Vector3 step = _slideVector * _slideAdd;
    _slideAdd = engine::Mathf::Lerp(_slideAdd, 0.0f, GlideFactor(_slideDamp));
    if (_slideAdd <= kMinSlideFactor) {
      _slideAdd = 0.0f;
      ClearSlide();
    } else if (std::fabs(step.x) < kMinStep && std::fabs(step.y) < kMinStep &&
               std::fabs(step.z) < kMinStep) {
      ClearSlide();
    } else {
      _idealPos += step;
    }
    if (_currentCameraMovePhase == CameraMovePhase::End) {
      _currentCameraMovePhase = CameraMovePhase::FingerOutMove;
    }
    // A slide that ended in this tick returns to End before Place, so the event below reports the
    // end.
    if (IsZero(_slideVector)) _currentCameraMovePhase = CameraMovePhase::End;
  } else if (!IsZero(_slideVector)) {
    ClearSlide();
    _currentCameraMovePhase = CameraMovePhase::End;
  } else if (!_cameraMoveUpdate) {
    return;
  }
  Place();
}

void CameraMoveXY::OnLateTick() {
  engine::Transform* pivot = _lookAt.Get();
  if (!pivot) return;  // nothing to place around
  CameraBounceHelper* bounce = _bounceHelper.Get();
  engine::Vector3 pivotPos = pivot->LocalPosition();
  if (bounce && bounce->EnableBounce()) {
    const float fixed = bounce->GetFixedDF(_df);
    if (fixed != _df) {
      float dist = 0.0f;
      float fov = 0.0f;
      // The result needs no check: when nothing matches, the outputs hold the fallback 110 and 25.
      CameraManager::GetDistFov(fixed, dist, fov);
      _distanceIdeal = dist;
      _fovIdeal = fov;
      _df = fixed;
    }
    _distance =
        engine::Mathf::Lerp(_distance, _distanceIdeal, GlideFactor(bounce->DistanceBounceSpeed()));
    _idealPos = bounce->GetFixedPosition(_idealPos);
    pivotPos = engine::Vector3::Lerp(pivotPos, _idealPos, GlideFactor(bounce->PanBounceSpeed()));
  } else if (_noLerpDamp) {
    pivotPos = _idealPos;
    _distance = _distanceIdeal;
    _noLerpDamp = false;
  } else {
    _distance = engine::Mathf::Lerp(_distance, _distanceIdeal, GlideFactor(_distanceDamp));
    pivotPos = engine::Vector3::Lerp(pivotPos, _idealPos, GlideFactor(_cameraLerpDamp));
  }

  bool arrived = false;
  if (_onDistanceReached) {
    const float a = std::fabs(_distance - _distanceIdeal);
    // Squared, so a threshold of 0.001 accepts an offset of about 0.03.
    const float q = (pivotPos - _idealPos).SqrMagnitude();
    if (a < TweenCameraZoomThreshold && q < TweenCameraMoveThreshold) {
      if (a != 0.0f) _distance = _distanceIdeal;
      if (q != 0.0f) pivotPos = _idealPos;
      arrived = true;
    }
  }
  pivot->SetLocalPosition(pivotPos);
  engine::Transform& camera = *GetTransform();
  // With the pivot at the origin, forward (0, -0.6, 0.8) and distance 10, the camera stands at (0,
  // 6, -8).
  camera.SetLocalPosition(pivotPos - camera.Forward() * _distance);

  if (SightManager* sight = SightManager::Instance()) {
    sight->UpdateDistance(pivotPos);
    // The fov glides at the bounce limits' speed; without them it stays where SetDF put it.
    if (_fov != _fovIdeal && bounce) {
      // SetDF writes _fov and _fovIdeal alike; the bounce correction above changes only the
      // target, which leaves a gap to glide over.
      _fov = engine::Mathf::Lerp(_fov, _fovIdeal, GlideFactor(bounce->DistanceBounceSpeed()));
      if (std::fabs(_fov - _fovIdeal) < kFovSnap) _fov = _fovIdeal;
      if (CameraManager* rig = CameraManager::Instance()) rig->RefreshFov(_fov);
    }
  }

  if (arrived) {
    // Emptied before the call, so the callback can register a successor without losing it. By now
    // the transforms are placed.
    std::function<void()> reached = std::move(_onDistanceReached);
    _onDistanceReached = nullptr;
    reached();
  }

  // Read after the callback, so a motion it starts counts in this frame; scripts hear only
  // changes.
  const bool moving = IsMoving();
  if (moving != _isMoving) {
    _isMoving = moving;
    KEGUITools::EmitEvent(moving ? "EVT.Map.OnDragStart" : "EVT.Map.OnDragEnd");
  }
}

}  // namespace orvessa
