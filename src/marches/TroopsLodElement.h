#pragma once

#include <cstdint>
#include <memory>

#include "camera/ZoomCurveType.h"
#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Scales one part of a drawn unit or 3D monster with the zoom: at zoom levels 0 to 2 its
// uniform scale is the zoom curve's value at the sight distance over 160, never more than the
// curve's last key; farther out the scale stays as it was. A mirrored part (negative x scale)
// stays mirrored. Template fields: "_curveType" (TroopUnit by default) and "lodObj" (the part
// to scale; the component's own object when none). Main thread only.
class TroopsLodElement : public LodBase {
  ENGINE_COMPONENT(TroopsLodElement)

 public:
  // Picks the part to scale, once (also when the component wakes).
  void InitTarget();
  // Re-applies the zoom scale. Without the zoom-curve registry: the error line
  // "Need one ZoomCurveDefine component instance." and nothing changes.
  void UpdateLod() override;
  // Switches to the curve of the type (or of the number a script gives) and re-applies.
  void SetZoomCurveType(ZoomCurveType curveType);
  void SetZoomCurveTypeById(int32_t intType);

 protected:
  void OnWake() override;

 private:
  ZoomCurveType _curveType = ZoomCurveType::TroopUnit;
  std::shared_ptr<engine::AnimationCurve> _curve;
  float m_max_scale = 3.5f;
  float _currentScale = 1.0f;
  engine::Ref<engine::SceneObject> lodObj;
  engine::Ref<engine::Transform> lodTran;
  bool inited = false;
};

}  // namespace orvessa
