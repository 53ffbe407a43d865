/*
 * Fits the scale of one transform to the camera's zoom by reading a curve at the current sight
 * distance. The curve is looked up on the first update and kept until the curve type changes, and
 * the target is picked once, on waking or at the first update that needs it. Each update writes
 * the whole local scale, so a size set elsewhere does not last.
 */
#include "marches/TroopsLodElement.h"

#include <algorithm>
#include <memory>

#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace troops_lod {

// The sight distance is taken in steps of 160 along the unit curves.
constexpr float kDistanceStep = 160.0f;
// Zoom levels above this one keep the scale the units had.
constexpr int kLastScaledLevel = 2;

const engine::Vector3 kOne(1.0f, 1.0f, 1.0f);
const engine::Vector3 kOneMirrored(-1.0f, 1.0f, 1.0f);

}  // namespace troops_lod

const engine::TypeInfo& TroopsLodElement::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TroopsLodElement", &LodBase::StaticType(),
                          [] { return std::make_unique<TroopsLodElement>(); });
    info.AddField(engine::MakeField("_curveType", &TroopsLodElement::_curveType));
    info.AddField(engine::MakeField("lodObj", &TroopsLodElement::lodObj));
    return info;
  }();
  return type;
}

void TroopsLodElement::OnWake() {
  InitTarget();
}

// The flag makes the choice final: a `lodObj` assigned after the first call is not picked up.
void TroopsLodElement::InitTarget() {
  if (inited) return;
  engine::SceneObject* part = lodObj.Get();
  lodTran = part ? part->GetTransform() : GetTransform();
  inited = true;
}

void TroopsLodElement::UpdateLod() {
  if (!_curve) {
    if (!ZoomCurveDefine::Instance()) {
      engine::Debug::LogError("Need one ZoomCurveDefine component instance.");
      return;
    }
    _curve = ZoomCurveDefine::Get(static_cast<int32_t>(_curveType));
  }
  const SightManager* sight = SightManager::Instance();
  if (!sight) return;
  InitTarget();
  if (sight->CurrentLod() > troops_lod::kLastScaledLevel) return;
  // A curve without keys has no last key to cap with: the scale stays as it was.
  if (_curve && !_curve->Keys().empty()) {
    m_max_scale = _curve->Keys().back().value;
    // At distance 320 the curve is read at 2. If it gives 4 there and its last key holds 3.5, the
    // scale is 3.5.
    _currentScale = std::min(_curve->Evaluate(sight->CurrentDistance() / troops_lod::kDistanceStep),
                             m_max_scale);
  }
  engine::Transform* target = lodTran.Get();
  // The chosen part may have been destroyed since; the component's own transform then takes its
  // place.
  if (!target) target = GetTransform();
  // Only the sign of x is taken from the old scale: x at -2 with a new scale of 1.5 gives (-1.5,
  // 1.5, 1.5).
  const engine::Vector3& unit =
      target->LocalScale().x < 0.0f ? troops_lod::kOneMirrored : troops_lod::kOne;
  target->SetLocalScale(unit * _currentScale);
}

void TroopsLodElement::SetZoomCurveType(ZoomCurveType curveType) {
  _curveType = curveType;
  // UpdateLod looks a curve up only when none is held, so the old one must be dropped first.
  _curve = nullptr;
  UpdateLod();
}

void TroopsLodElement::SetZoomCurveTypeById(int32_t intType) {
  SetZoomCurveType(static_cast<ZoomCurveType>(intType));
}

}  // namespace orvessa
