/*
 * Measures and places the children of a layout group, one axis at a time. CalculateSizes adds up
 * what the children ask for, and SetLayout divides the group's current rectangle among them; both
 * take their children from GetLayoutChildren and each child's sizes from ChildAlong, so measuring
 * and placing follow the same rules. The base class supplies padding, alignment and PlaceChild,
 * which writes the result into a child's rect transform. The horizontal and vertical groups differ
 * only in the main axis they pass to the shared class.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/EnumCheck.h"
#include "platform/ui/LayoutUtility.h"

namespace engine::ui {

using Axis = RectTransform::Axis;

namespace {

int Index(Axis axis) {
  return axis == Axis::Vertical ? 1 : 0;
}

// Checked before any layout work because the helpers disagree on an unknown axis: Index would
// treat it as horizontal, Along as vertical.
bool KnownAxis(Axis axis, const Component& group) {
  return IsKnownValue(axis, Axis::Vertical, group.TypeName(), "axis", group.GetName());
}

}  // namespace

// ---- LayoutGroup ----

const TypeInfo& LayoutGroup::StaticType() {
  static const TypeInfo type = [] {
    // No factory is given, since the class is abstract and cannot be created by itself.
    TypeInfo info("LayoutGroup", &Behaviour::StaticType(), nullptr);
    info.AddField(MakeProperty("paddingLeft", &LayoutGroup::PaddingLeftField,
                               &LayoutGroup::SetPaddingLeftField))
        .AddField(MakeProperty("paddingRight", &LayoutGroup::PaddingRightField,
                               &LayoutGroup::SetPaddingRightField))
        .AddField(MakeProperty("paddingTop", &LayoutGroup::PaddingTopField,
                               &LayoutGroup::SetPaddingTopField))
        .AddField(MakeProperty("paddingBottom", &LayoutGroup::PaddingBottomField,
                               &LayoutGroup::SetPaddingBottomField))
        .AddField(MakeProperty("childAlignment", &LayoutGroup::GetChildAlignment,
                               &LayoutGroup::SetChildAlignment));
    return info;
  }();
  return type;
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  if (!IsKnownValue(alignment, TextAnchor::LowerRight, TypeName(), "child alignment", GetName())) {
    return;
  }
  childAlignment_ = alignment;
}

// Sibling order is kept, and it becomes the order along the row or column. Without a transform the
// list is empty.
std::vector<RectTransform*> LayoutGroup::GetLayoutChildren() const {
  std::vector<RectTransform*> children;
  const Transform* transform = GetTransform();
  if (!transform) return children;
  for (int i = 0; i < transform->ChildCount(); ++i) {
    SceneObject* child = transform->GetChild(i)->GetSceneObject();
    if (!child->ActiveSelf()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect || LayoutUtility::IsIgnoringLayout(*rect)) continue;
    children.push_back(rect);
  }
  return children;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
  return axis == Axis::Horizontal ? static_cast<float>(padding_.left + padding_.right)
                                  : static_cast<float>(padding_.top + padding_.bottom);
}

float LayoutGroup::PaddingStart(Axis axis) const {
  return static_cast<float>(axis == Axis::Horizontal ? padding_.left : padding_.top);
}

// Reads the alignment as a cell of a grid of three columns, counted row by row. The value 5 is
// column 2 and row 1, which gives 1.0 horizontally and 0.5 vertically.
float LayoutGroup::AlignmentAlong(Axis axis) const {
  const int value = static_cast<int>(childAlignment_);
  return 0.5f * static_cast<float>(axis == Axis::Horizontal ? value % 3 : value / 3);
}

float LayoutGroup::OwnSize(Axis axis) const {
  const SceneObject* object = GetSceneObject();
  const auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
  return rect ? Along(rect->GetRectSize(), axis) : 0.0f;
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float position,
                             std::optional<float> size) {
  const int i = Index(axis);
  // A child the group does not size keeps the size it has, whatever its anchors were.
  const float extent = size ? *size : child.GetRectSize()[i];
  const float edge = axis == Axis::Horizontal ? 0.0f : 1.0f;
  Vector2 anchorMin = child.GetAnchorMin();
  Vector2 anchorMax = child.GetAnchorMax();
  anchorMin[i] = edge;
  anchorMax[i] = edge;
  child.SetAnchorMin(anchorMin);
  child.SetAnchorMax(anchorMax);
  // With both anchors on one edge the rectangle's size along the axis is its size delta.
  Vector2 sizeDelta = child.GetSizeDelta();
  sizeDelta[i] = extent;
  child.SetSizeDelta(sizeDelta);
  const float pivot = child.GetPivot()[i];
  Vector2 anchored = child.GetAnchoredPosition();
  // The anchored position locates the pivot, so the part of the extent between near edge and pivot
  // is added. Vertically y grows upwards while `position` counts down from the top, hence the
  // signs. With position 10, extent 40 and pivot 0.25, x is 10 + 10 = 20 and y is -10 - 30 = -40.
  anchored[i] =
      axis == Axis::Horizontal ? position + extent * pivot : -position - extent * (1.0f - pivot);
  child.SetAnchoredPosition(anchored);
}

float LayoutGroup::Along(const Vector2& value, Axis axis) {
  return axis == Axis::Horizontal ? value.x : value.y;
}

// ---- HorizontalOrVerticalLayoutGroup ----

const TypeInfo& HorizontalOrVerticalLayoutGroup::StaticType() {
  static const TypeInfo type = [] {
    using G = HorizontalOrVerticalLayoutGroup;
    TypeInfo info("HorizontalOrVerticalLayoutGroup", &LayoutGroup::StaticType(), nullptr);
    info.AddField(MakeProperty("spacing", &G::GetSpacing, &G::SetSpacing))
        .AddField(MakeField("childControlWidth", &G::childControlWidth_))
        .AddField(MakeField("childControlHeight", &G::childControlHeight_))
        .AddField(MakeField("childForceExpandWidth", &G::childForceExpandWidth_))
        .AddField(MakeField("childForceExpandHeight", &G::childForceExpandHeight_));
    return info;
  }();
  return type;
}

// Adds no fields of its own; the type exists so that a group with a fixed main axis can be
// created.
const TypeInfo& HorizontalLayoutGroup::StaticType() {
  static const TypeInfo type("HorizontalLayoutGroup",
                             &HorizontalOrVerticalLayoutGroup::StaticType(),
                             [] { return std::make_unique<HorizontalLayoutGroup>(); });
  return type;
}

const TypeInfo& VerticalLayoutGroup::StaticType() {
  static const TypeInfo type("VerticalLayoutGroup", &HorizontalOrVerticalLayoutGroup::StaticType(),
                             [] { return std::make_unique<VerticalLayoutGroup>(); });
  return type;
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  // Only NaN is refused. A negative spacing is kept and makes neighbours overlap.
  if (std::isnan(spacing)) {
    Debug::LogWarning(std::string(TypeName()) + ": the spacing must be a number (on '" + GetName() +
                      "')");
    return;
  }
  spacing_ = spacing;
}

bool HorizontalOrVerticalLayoutGroup::Controls(Axis axis) const {
  return axis == Axis::Horizontal ? childControlWidth_ : childControlHeight_;
}

bool HorizontalOrVerticalLayoutGroup::Expands(Axis axis) const {
  return axis == Axis::Horizontal ? childForceExpandWidth_ : childForceExpandHeight_;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildAlong(const RectTransform& child,
                                                        Axis axis) const {
  LayoutSizes sizes;
  if (Controls(axis)) {
    sizes = LayoutUtility::GetLayoutSizes(child, axis);
  } else {
    const float own = Along(child.GetRectSize(), axis);
    // Equal minimum and preferred sizes keep the slot from shrinking below the child's own size.
    sizes = {own, own, 0.0f};
  }
  // Raises the flexible size to 1 but never lowers it: 0 becomes 1, while 3 stays 3.
  if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

// Two children preferring 50 and 70, with spacing 10 and padding 5 on each side, need 50 + 70 + 10
// + 10 = 140 along the main axis and 70 + 10 = 80 across it. An unknown axis yields zeros.
LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(Axis axis) const {
  LayoutSizes totals;
  if (!KnownAxis(axis, *this)) return totals;
  const std::vector<RectTransform*> children = GetLayoutChildren();
  for (const RectTransform* child : children) {
    const LayoutSizes sizes = ChildAlong(*child, axis);
    if (axis == mainAxis_) {
      totals.min += sizes.min;
      totals.preferred += sizes.preferred;
      totals.flexible += sizes.flexible;
    } else {
      totals.min = std::max(totals.min, sizes.min);
      totals.preferred = std::max(totals.preferred, sizes.preferred);
      totals.flexible = std::max(totals.flexible, sizes.flexible);
    }
  }
  // The empty check matters: size() is unsigned, so subtracting 1 from 0 would wrap to a huge
  // count.
  const float spacings = axis == mainAxis_ && !children.empty()
                             ? spacing_ * static_cast<float>(children.size() - 1)
                             : 0.0f;
  totals.min += PaddingAlong(axis) + spacings;
  totals.preferred += PaddingAlong(axis) + spacings;
  return totals;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
  if (!KnownAxis(axis, *this)) return;
  const std::vector<RectTransform*> children = GetLayoutChildren();
  if (children.empty()) return;
  const float inner = OwnSize(axis) - PaddingAlong(axis);
  const float start = PaddingStart(axis);
  const float alignment = AlignmentAlong(axis);
  const bool control = Controls(axis);

  if (axis != mainAxis_) {
    for (RectTransform* child : children) {
      const LayoutSizes sizes = ChildAlong(*child, axis);
      float size = Along(child->GetRectSize(), axis);
      if (control) {
        // The minimum wins over the inner size, so a child may stick out. With inner 100, minimum
        // 20 and preferred 60 the size is 60, or 100 when flexible; with inner 30 and minimum 50
        // it is 50, and a middle alignment then shifts it by -10.
        size = sizes.flexible > 0.0f ? std::max(sizes.min, inner)
                                     : std::max(sizes.min, std::min(inner, sizes.preferred));
      }
      PlaceChild(*child, axis, start + (inner - size) * alignment,
                 control ? std::optional<float>(size) : std::nullopt);
    }
    return;
  }

  // Measures every child before placing one, as the shares depend on the totals. Entry i belongs
  // to children[i].
  std::vector<LayoutSizes> sizes;
  LayoutSizes total;
  for (const RectTransform* child : children) {
    sizes.push_back(ChildAlong(*child, axis));
    total.min += sizes.back().min;
    total.preferred += sizes.back().preferred;
    total.flexible += sizes.back().flexible;
  }
  const float spacings = spacing_ * static_cast<float>(children.size() - 1);
  const float available = inner - spacings;
  // Between the minimum and preferred sizes when the preferred sizes do not fit, and the room
  // left over shared by flexibility when they do.
  float towardsPreferred = 1.0f;
  float extra = 0.0f;
  if (available < total.preferred) {
    const float range = total.preferred - total.min;
    // With totals of 60 minimum and 100 preferred and 80 available, the factor is 0.5, so a child
    // of 20 to 60 gets 40. Below the total minimum it stays 0 and the row overflows. A range of 0
    // skips the division.
    towardsPreferred =
        range > 0.0f ? std::clamp((available - total.min) / range, 0.0f, 1.0f) : 0.0f;
  } else if (total.flexible > 0.0f) {
    extra = available - total.preferred;
  }
  std::vector<float> slots;
  float used = spacings;
  for (const LayoutSizes& s : sizes) {
    float slot = s.min + (s.preferred - s.min) * towardsPreferred;
    // An extra of 30 shared by flexible sizes 1 and 2 adds 10 and 20.
    if (extra > 0.0f) slot += extra * s.flexible / total.flexible;
    slots.push_back(slot);
    used += slot;
  }
  // Alignment moves the row as a whole only when the slots leave room or overflow; once flexible
  // children have taken the extra, `used` equals `inner` and the shift is 0.
  float position = start + (inner - used) * alignment;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    if (control) {
      PlaceChild(child, axis, position, slots[i]);
    } else {
      const float own = Along(child.GetRectSize(), axis);
      // The child keeps its size and is aligned within its slot: 30 wide in a slot of 50, centred,
      // it starts 10 further in.
      PlaceChild(child, axis, position + (slots[i] - own) * alignment, std::nullopt);
    }
    // Advances by the slot, not the child's size, so the next child starts where the shares put
    // it.
    position += slots[i] + spacing_;
  }
}

}  // namespace engine::ui
