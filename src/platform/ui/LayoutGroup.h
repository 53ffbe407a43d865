#pragma once

#include <optional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine::ui {

// What an element offers along one axis (see LayoutUtility).
struct LayoutSizes {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
};

// Space kept free inside a group's rectangle, in canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The base of the groups that size and place the children of their object. The children a
// group lays out are the active ones with a rect transform that do not ignore layout, in
// sibling order. Positions are measured from the inner rectangle's left and top edges (the
// rectangle less the padding); the child alignment (a TextAnchor: upper/middle/lower row,
// left/centre/right column) says where children that do not fill the inner rectangle sit.
// A group moves the anchors of the children it places onto its rectangle's left edge
// (horizontally) and top edge (vertically). The group works only when rebuilt (LayoutRebuilder,
// and the canvas rebuilds its tree in its late tick). It hears at once when a child is added,
// removed, activated or deactivated (OnChildrenChanged, while it is active and enabled); its own
// handling is the next rebuild, and an extension that must follow its children in the same
// frame overrides the hook, calling the group's first.
// Scene fields: "paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "childAlignment".
class LayoutGroup : public Behaviour {
  ENGINE_COMPONENT(LayoutGroup)

 public:
  const RectOffset& GetPadding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { padding_ = padding; }
  TextAnchor GetChildAlignment() const { return childAlignment_; }
  // An alignment outside the nine is refused with a log line.
  void SetChildAlignment(TextAnchor alignment);

  // What the group needs along an axis for its children (see LayoutUtility), all three at
  // once and one by one.
  virtual LayoutSizes CalculateSizes(RectTransform::Axis axis) const = 0;
  float GetMinSize(RectTransform::Axis axis) const { return CalculateSizes(axis).min; }
  float GetPreferredSize(RectTransform::Axis axis) const { return CalculateSizes(axis).preferred; }
  float GetFlexibleSize(RectTransform::Axis axis) const { return CalculateSizes(axis).flexible; }
  // Sizes and places the children along one axis in the group's current rectangle.
  virtual void SetLayout(RectTransform::Axis axis) = 0;

  // The children the group lays out, by the rule above.
  std::vector<RectTransform*> GetLayoutChildren() const;

 protected:
  float PaddingAlong(RectTransform::Axis axis) const;
  float PaddingStart(RectTransform::Axis axis) const;
  // Where in the free space along the axis the alignment puts the children: 0 at the left or
  // top, 0.5 in the middle, 1 at the right or bottom.
  float AlignmentAlong(RectTransform::Axis axis) const;
  // The size of the group's own rectangle along the axis (0 without one).
  float OwnSize(RectTransform::Axis axis) const;
  // Anchors the child on the parent's left (or top) edge along the axis, gives it `size` there
  // (its current size when none is given) and puts its near edge `position` from that edge.
  static void PlaceChild(RectTransform& child, RectTransform::Axis axis, float position,
                         std::optional<float> size);
  static float Along(const Vector2& value, RectTransform::Axis axis);
  // The children changed: the group is laid out again at the next rebuild, so nothing here.
  void OnChildrenChanged() override {}

 private:
  // The padding's sides one by one, for the scene fields.
  int PaddingLeftField() const { return padding_.left; }
  void SetPaddingLeftField(int value) { padding_.left = value; }
  int PaddingRightField() const { return padding_.right; }
  void SetPaddingRightField(int value) { padding_.right = value; }
  int PaddingTopField() const { return padding_.top; }
  void SetPaddingTopField(int value) { padding_.top = value; }
  int PaddingBottomField() const { return padding_.bottom; }
  void SetPaddingBottomField(int value) { padding_.bottom = value; }

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

// Lays its children out in one row (horizontal) or one column (vertical), `spacing` apart.
// Along the row the children get their preferred sizes when they fit, shrinking towards their
// minimum sizes when they do not; room left over goes to the flexible children in proportion
// to their flexible sizes. Across the row a child gets the inner size kept within its minimum
// and preferred sizes, or the whole inner size when it is flexible.
// With "control child size" off along an axis the child keeps its size there and takes only its
// own size as its slot; "force expand" makes every child at least 1 flexible along that axis.
// Its sizes: along the row the padding, the children's sizes and the spacings summed (flexible:
// the sum); across it the padding and the largest child (flexible: the largest).
// Scene fields, besides the group's: "spacing", "childControlWidth", "childControlHeight",
// "childForceExpandWidth", "childForceExpandHeight" (false, false, true, true by default).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup)

 public:
  float GetSpacing() const { return spacing_; }
  void SetSpacing(float spacing);
  bool GetChildControlWidth() const { return childControlWidth_; }
  void SetChildControlWidth(bool control) { childControlWidth_ = control; }
  bool GetChildControlHeight() const { return childControlHeight_; }
  void SetChildControlHeight(bool control) { childControlHeight_ = control; }
  bool GetChildForceExpandWidth() const { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool expand) { childForceExpandWidth_ = expand; }
  bool GetChildForceExpandHeight() const { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool expand) { childForceExpandHeight_ = expand; }

  LayoutSizes CalculateSizes(RectTransform::Axis axis) const override;
  void SetLayout(RectTransform::Axis axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(RectTransform::Axis mainAxis) : mainAxis_(mainAxis) {}

 private:
  LayoutSizes ChildAlong(const RectTransform& child, RectTransform::Axis axis) const;
  bool Controls(RectTransform::Axis axis) const;
  bool Expands(RectTransform::Axis axis) const;

  RectTransform::Axis mainAxis_;
  float spacing_ = 0.0f;
  bool childControlWidth_ = false;
  bool childControlHeight_ = false;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
};

// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)

 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectTransform::Axis::Horizontal) {}
};

// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)

 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectTransform::Axis::Vertical) {}
};

}  // namespace engine::ui
