#pragma once

#include "camera/ZoomCurveType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

class UIFollowObject;

// An interface element placed by a zoom curve: in each frame in which the sight distance
// differs from the one it last applied, the curve's value (0 without such a curve) becomes the
// element's anchored y (`OffsetY`) or the z of its follower's offset (`FollowTargetOffsetZ`, the
// UIFollowObject on its object or the nearest above it). Template fields "_curveType",
// "_offset", "_drawType". Not a LodBase: it compares the distance itself, one comparison a
// frame. Main thread only.
class LodUIElement : public engine::Behaviour {
  ENGINE_COMPONENT(LodUIElement)

 public:
  enum class DrawType { OffsetY = 0, FollowTargetOffsetZ = 1 };

  ZoomCurveType _curveType = ZoomCurveType::None;
  // Added to the element's own x and y: anchored (x + offset x, value + offset y), or the
  // follower's offset (x + offset x, y + offset y, value). The element's own x and y are the
  // ones it has without this offset, so the offset is added once, not again at each change.
  engine::Vector2 _offset;
  DrawType _drawType = DrawType::OffsetY;

  // Replaces the curve; applied in the next frame whose distance differs from the last one
  // applied. A number that is no curve type is refused with a warning line and nothing changes.
  void ChangeCurve(ZoomCurveType newCurve);

 protected:
  // Takes its own interface rectangle.
  void OnStart() override;
  // Needs a zoom-level manager and the rectangle; with a zoom-level manager but no curve
  // registry nothing changes, with an error line.
  void OnTick() override;

 private:
  void PlaceOffsetY(float value);
  void PlaceFollowerOffset(float value);

  float _lastDistance = -1.0f;
  engine::Ref<engine::ui::RectTransform> _rectTrans;
  engine::Ref<UIFollowObject> _followComponent;
  // The part of the anchored x, and of the follower's offset x and y, that is `_offset` as last
  // added; taken back before the offset is added again.
  float _addedToAnchoredX = 0.0f;
  engine::Vector2 _addedToFollower;
};

}  // namespace orvessa
