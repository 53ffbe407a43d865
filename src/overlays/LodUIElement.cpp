/*
 * Watches the sight distance each frame and, when it has changed, places the element from a zoom
 * curve, either on its own rectangle or through a follower. OnStart has to find the rectangle
 * first, since both modes wait for it. Each placement takes out the offset added last time before
 * adding the present one, so `_offset` may change between updates without leaving a remainder.
 */
#include "overlays/LodUIElement.h"

#include <memory>
#include <optional>

#include "camera/SightManager.h"
#include "overlays/LodCurves.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIFollowObject.h"

namespace orvessa {

const engine::TypeInfo& LodUIElement::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodUIElement", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<LodUIElement>(); });
    info.AddField(engine::MakeField("_curveType", &LodUIElement::_curveType))
        .AddField(engine::MakeField("_offset", &LodUIElement::_offset))
        .AddField(MakeEnumField("_drawType", &LodUIElement::_drawType,
                                DrawType::FollowTargetOffsetZ, "draw type"));
    return info;
  }();
  return type;
}

void LodUIElement::ChangeCurve(ZoomCurveType newCurve) {
  if (LodCurves::IsCurveType(newCurve, "LodUIElement.ChangeCurve", GetName())) {
    _curveType = newCurve;
  }
}

void LodUIElement::OnStart() {
  _rectTrans = GetSceneObject()->GetComponent<engine::ui::RectTransform>();
}

void LodUIElement::OnTick() {
  const SightManager* sight = SightManager::Instance();
  if (!sight || !_rectTrans) return;
  const float distance = sight->CurrentDistance();
  // An exact comparison, so even the smallest change counts. The initial -1 lets the first
  // distance through unless it is -1 too.
  if (distance == _lastDistance) return;
  // Stored before the lookup, so a failing lookup is tried once per distance and does not write
  // its error line every frame.
  _lastDistance = distance;
  const std::optional<float> value = LodCurves::Value(_curveType, 0.0f, "LodUIElement");
  if (!value) return;
  if (_drawType == DrawType::OffsetY) {
    PlaceOffsetY(*value);
  } else {
    PlaceFollowerOffset(*value);
  }
}

void LodUIElement::PlaceOffsetY(float value) {
  engine::ui::RectTransform* rect = _rectTrans.Get();
  // With an anchored x of 15, of which 5 was added last time, the element's own x is 10; an
  // `_offset.x` of 8 then gives 18. The y needs no such record, being rebuilt from the curve value
  // each time.
  const float ownX = rect->GetAnchoredPosition().x - _addedToAnchoredX;
  rect->SetAnchoredPosition(engine::Vector2(ownX + _offset.x, value + _offset.y));
  _addedToAnchoredX = _offset.x;
}

void LodUIElement::PlaceFollowerOffset(float value) {
  if (!_followComponent) {
    _followComponent = GetSceneObject()->GetComponentInParent<UIFollowObject>();
    // A follower found afresh has none of the offset in it yet.
    _addedToFollower = engine::Vector2();
  }
  UIFollowObject* follower = _followComponent.Get();
  if (!follower) return;
  const engine::Vector3& current = follower->Offset();
  // The new vector is complete before SetOffset runs, so it does not matter that `current` may
  // refer to the value being replaced. Here z is the axis rebuilt from the curve.
  follower->SetOffset(engine::Vector3(current.x - _addedToFollower.x + _offset.x,
                                      current.y - _addedToFollower.y + _offset.y, value));
  // Keeps what was really added: `_offset` is public and may differ by the next call, and
  // subtracting the changed one would shift the follower.
  _addedToFollower = _offset;
}

}  // namespace orvessa
