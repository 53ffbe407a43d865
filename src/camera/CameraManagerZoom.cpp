// The camera rig's DF zoom and pinch: a requested DF (camera distance × field of view) becomes
// a distance and a field of view on the zoom table, handed to the pivot mover and the
// zoom-amount holder; a pinch scales the DF by the ratio of finger gaps and shifts the pivot
// so the ground point under the fingers stays put.

#include <cmath>
#include <utility>

#include "camera/CameraBounceHelper.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraZoom.h"
#include "camera/GroundProjection.h"
#include "camera/LodZoomItem.h"
#include "camera/SightManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "world/ProceduralMgr.h"

namespace orvessa {

namespace zoom_table {

// The distance, field of view and DF of one zoom-table row or DF lock.
struct Row {
  float df = -1.0f;
  float dist = 0.0f;
  float fov = 0.0f;
};

Row RowOf(const LodZoomItem* item) {
  return item ? Row{item->df, item->dist, item->fov} : Row{};
}

// The active zoom table, sorted by DF; empty until one is generated. A view: nothing copied.
class Rows {
 public:
  Rows() : items_(SightManager::LodDistFovArray()) {}
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  Row operator[](size_t i) const { return RowOf(items_[i].get()); }
  Row front() const { return (*this)[0]; }
  Row back() const { return (*this)[size() - 1]; }

 private:
  const SightManager::Rows& items_;
};

// The DF locks; `set` when both hold a DF.
struct Locks {
  bool set = false;
  Row min;
  Row max;
};

Locks DFLocks() {
  Locks locks;
  locks.min = RowOf(SightManager::MinDFLock().get());
  locks.max = RowOf(SightManager::MaxDFLock().get());
  locks.set = locks.min.df != -1.0f && locks.max.df != -1.0f;
  return locks;
}

}  // namespace zoom_table

namespace {

// What GetDistFov answers when nothing else does.
constexpr float kFallbackDist = 110.0f;
constexpr float kFallbackFov = 25.0f;
constexpr int kMaxHalvings = 24;

}  // namespace

bool CameraManager::GetDistFovWithTwoCameraInfo(double distMin, double fovMin, double distMax,
                                                double fovMax, double df, double& dist,
                                                double& fov) {
  dist = 0.0;
  fov = 0.0;
  const double dfMin = distMin * fovMin;
  const double dfMax = distMax * fovMax;
  if (dfMax < df || dfMin > df || dfMin > dfMax) return false;
  if (df == dfMin) {
    dist = distMin;
    fov = fovMin;
    return true;
  }
  if (df == dfMax) {
    dist = distMax;
    fov = fovMax;
    return true;
  }
  if (distMin == distMax) {
    dist = distMin;
    fov = df / distMin;
    return true;
  }
  if (fovMin == fovMax) {
    fov = fovMin;
    dist = df / fovMin;
    return true;
  }
  // Both move together along t in [0, 1]; the product grows with t here, so halving finds
  // the t whose product is df.
  const double distSpan = distMax - distMin;
  const double fovSpan = fovMax - fovMin;
  auto product = [&](double t) { return (distMin + t * distSpan) * (fovMin + t * fovSpan); };
  double lo = 0.0;
  double hi = 1.0;
  double t = -1.0;
  for (int step = 0; step < kMaxHalvings && t < 0.0; ++step) {
    if (product(lo) == df) {
      t = lo;
    } else if (product(hi) == df) {
      t = hi;
    } else {
      const double mid = (lo + hi) / 2.0;
      const double value = product(mid);
      if (value == df) {
        t = mid;
      } else if (value < df) {
        if (lo == mid) t = mid;
        lo = mid;
      } else {
        if (hi == mid) t = mid;
        hi = mid;
      }
    }
  }
  if (t < 0.0) t = lo;
  dist = distMin + t * distSpan;
  fov = fovMin + t * fovSpan;
  return true;
}

bool CameraManager::GetDistFov(float df, float& dist, float& fov) {
  dist = kFallbackDist;
  fov = kFallbackFov;
  const zoom_table::Locks locks = zoom_table::DFLocks();
  if (locks.set) {
    if (df >= locks.max.df) {
      dist = locks.max.dist;
      fov = locks.max.fov;
      return true;
    }
    if (df <= locks.min.df) {
      dist = locks.min.dist;
      fov = locks.min.fov;
      return true;
    }
  }
  const zoom_table::Rows rows = zoom_table::Rows();
  if (rows.empty()) return false;
  const zoom_table::Row last = rows.back();
  const zoom_table::Row first = rows.front();
  if (df >= last.df) {
    dist = last.dist;
    fov = last.fov;
    return true;
  }
  if (df <= first.df) {
    dist = first.dist;
    fov = first.fov;
    return true;
  }
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const zoom_table::Row low = rows[i];
    const zoom_table::Row high = rows[i + 1];
    if (df == high.df) {
      dist = high.dist;
      fov = high.fov;
      return true;
    }
    if (low.df < df && df < high.df) {
      double distOut = 0.0;
      double fovOut = 0.0;
      if (GetDistFovWithTwoCameraInfo(low.dist, low.fov, high.dist, high.fov, df, distOut,
                                      fovOut)) {
        dist = static_cast<float>(distOut);
        fov = static_cast<float>(fovOut);
        return true;
      }
    }
  }
  return false;
}

void CameraManager::ChangeCameraDistance(float dist) {
  if (CameraManager* rig = Instance()) rig->SetDF(SightManager::DFRate * dist);
}

float CameraManager::GetDF() const {
  const CameraMoveXY* mover = _moveCtrl.Get();
  return mover ? mover->_df : 25.0f;
}

void CameraManager::SetDF(float value) {
  CameraZoom* zoom = _zoomCtrl.Get();
  if (!zoom || !_mainCamera) return;
  float dist = 0.0f;
  float fov = 0.0f;
  if (!GetDistFov(value, dist, fov)) return;
  zoom->SetIdealZoomAmount(dist);
  if (CameraMoveXY* mover = _moveCtrl.Get()) {
    mover->_distanceIdeal = dist;
    mover->_df = value;  // the request itself, even where the table clamped it
    mover->_fovIdeal = fov;
    mover->_fov = fov;
  }
  RefreshFov(fov);
}

float CameraManager::CaluateDF(float prev, float scaleRate) const {
  const float value = prev * scaleRate;
  const zoom_table::Locks locks = zoom_table::DFLocks();
  if (locks.set) return std::fmax(locks.min.df, std::fmin(value, locks.max.df));
  const zoom_table::Rows rows = zoom_table::Rows();
  if (rows.empty()) return value;
  return std::fmax(rows.front().df, std::fmin(value, rows.back().df));
}

void CameraManager::HandlePinch(float, const engine::Vector2& position, float gap, bool isStarted) {
  if (isStarted) {
    _pinDistStart = _pinDistLast = gap;
    _pinZoomStart = GetDF();
  }
  if (!(std::fabs(_pinDistLast - gap) > 1.0f && _pinDistLast > 0.0f)) return;
  const float old = GetDF();
  // The ratio uses the gap of the previous accepted step: the zoom trails the fingers by one
  // step.
  const float next =
      zoom_table::Rows().empty() ? old : CaluateDF(_pinZoomStart, _pinDistStart / _pinDistLast);
  _pinDistLast = gap;
  SetDF(next);
  if (!(std::fabs(old - next) > 0.0001f)) return;

  // Keep the ground point under the fingers: probe with the slave camera placed where the main
  // camera will stand after the zoom.
  engine::Camera* mainCamera = _mainCamera.Get();
  engine::Camera* slave = _slaveCamera.Get();
  CameraMoveXY* mover = _moveCtrl.Get();
  CameraZoom* zoom = _zoomCtrl.Get();
  if (!mainCamera || !slave || !mover || !zoom) return;
  slave->GetTransform()->SetLocalPosition(mover->_idealPos - mainCamera->GetTransform()->Forward() *
                                                                 zoom->IdealZoomAmount());
  const engine::Vector3 screen{position.x, position.y, 0.0f};
  const engine::Vector3 mainPoint = GroundPosFromTouch(*mainCamera, screen);
  const engine::Vector3 slavePoint = GroundPosFromTouch(*slave, screen);
  if (slavePoint.y == kGroundMissHeight) return;
  mover->_idealPos = mover->_idealPos - slavePoint + mainPoint;
  mover->_cameraMoveUpdate = true;
}

void CameraManager::RefreshFov(float fov) {
  if (engine::Camera* mainCamera = _mainCamera.Get()) mainCamera->SetFieldOfView(fov);
  if (engine::Camera* slave = _slaveCamera.Get()) slave->SetFieldOfView(fov);
}

void CameraManager::SetOnDistanceReached(std::function<void()> callback) {
  CameraMoveXY* mover = _moveCtrl.Get();
  if (!_zoomCtrl || !mover) return;
  mover->_onDistanceReached = std::move(callback);
}

void CameraManager::LockRaise(bool locked) {
  engine::Camera* mainCamera = _mainCamera.Get();
  if (!mainCamera) return;
  if (auto* bounce = mainCamera->GetSceneObject()->GetComponent<CameraBounceHelper>()) {
    bounce->SetLockRaise(locked);
  }
}

void CameraManager::RefreshCameraLod() {
  // Streaming recomputes its tiles with the notifications below.
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->RefreshUpdateTileFlag();
  SightManager* sight = SightManager::Instance();
  if (!sight) return;
  sight->SetForceUpdate(true);
  CameraMoveXY* mover = _moveCtrl.Get();
  const engine::Transform* pivot = mover ? mover->_lookAt.Get() : nullptr;
  sight->UpdateDistance(pivot ? pivot->LocalPosition() : engine::Vector3::Zero());
}

float CameraManager::Distance() const {
  const CameraMoveXY* mover = _moveCtrl.Get();
  return mover ? mover->_distance : -1.0f;
}

}  // namespace orvessa
