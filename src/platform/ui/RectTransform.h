#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vector2.h"

namespace engine::ui {

// The rectangle an interface element covers, as a component beside the scene object's
// Transform. The Transform stays the one placement of every object (parenting, position,
// rotation, scale); this component only adds the rectangle's size, so code that walks or
// moves transforms needs no special case for interface objects.
//
// Anchors are fractions (0 to 1 per axis) of the parent's rectangle. The rectangle's size
// follows from them and the size delta:
//   rect size = size delta + (anchor max - anchor min) x parent rect size
// where the parent rect size is that of the RectTransform on the parent object (zero when
// the parent has none or there is no parent). With coinciding anchors (the default, both at
// the centre) the rect size is the size delta. Positions and the pivot are not modelled yet.
// Scene fields: "anchorMin", "anchorMax", "sizeDelta" ([x, y]).
class RectTransform : public Component {
  ENGINE_COMPONENT(RectTransform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  const Vector2& GetAnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
  const Vector2& GetAnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
  const Vector2& GetSizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 sizeDelta) { sizeDelta_ = sizeDelta; }

  // Width (x) and height (y) of the rectangle, by the rule above.
  Vector2 GetRectSize() const;
  // Makes the rectangle `size` long along `axis` by changing the size delta; the anchors and
  // the other axis stay.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

 private:
  Vector2 ParentRectSize() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine::ui
