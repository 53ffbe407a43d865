/*
 * Moves a content rectangle behind a view, by drag, by inertia or by a set fraction. Measure
 * underlies nearly all of it: it gives both rectangles in the view's own space, where positions
 * and speeds are kept too. The position setters, the drag and the glide all end in MoveContentTo,
 * which limits the move, shifts the content's Transform and fires the event. During a drag the
 * late tick derives a velocity from the content's movement, and after the drag it spends that
 * velocity.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Below this speed (view units a second) inertia stops the content.
constexpr float kRestSpeed = 1.0F;

// The NaN test comes first because std::clamp would hand a NaN back unchanged; infinities do
// clamp, to 0 or 1.
float Fraction(float value) {
  return std::isnan(value) ? 0.0F : std::clamp(value, 0.0F, 1.0F);
}

// Unlike Fraction, this turns infinities into 0 as well, since one infinite speed would throw the
// content's position out for good.
float Finite(float value) {
  return std::isfinite(value) ? value : 0.0F;
}

}  // namespace

const TypeInfo& ScrollRect::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("ScrollRect", &Behaviour::StaticType(),
                  [] { return std::make_unique<ScrollRect>(); });
    // The rate is bound through its setter, so a rate from a scene is clamped like one set in
    // code; the other fields go straight to the members.
    info.AddField(MakeField("content", &ScrollRect::content_))
        .AddField(MakeField("viewport", &ScrollRect::viewport_))
        .AddField(MakeField("horizontal", &ScrollRect::horizontal_))
        .AddField(MakeField("vertical", &ScrollRect::vertical_))
        .AddField(MakeField("inertia", &ScrollRect::inertia_))
        .AddField(MakeProperty("decelerationRate", &ScrollRect::GetDecelerationRate,
                               &ScrollRect::SetDecelerationRate))
        .AddField(MakeField("onValueChanged", &ScrollRect::onValueChanged_));
    return info;
  }();
  return type;
}

void ScrollRect::SetDecelerationRate(float rate) {
  decelerationRate_ = Fraction(rate);
}

void ScrollRect::SetVelocity(const Vector2& velocity) {
  velocity_ = {Finite(velocity.x), Finite(velocity.y)};
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return GetSceneObject() ? GetSceneObject()->GetComponent<RectTransform>() : nullptr;
}

// Takes the content's world corners into the view's space and boxes them there, so content with
// another parent, scale or rotation is still compared in view units. Returns false, with both
// outputs untouched, when either rectangle is missing.
bool ScrollRect::Measure(Bounds& content, Bounds& view) const {
  const RectTransform* contentRect = content_.Get();
  const RectTransform* viewRect = View();
  if (!contentRect || !viewRect) return false;
  const Transform* viewTransform = viewRect->GetTransform();
  // The box starts inside out, so the first corner replaces both ends.
  Vector2 low = Vector2::PositiveInfinity();
  Vector2 high = Vector2::NegativeInfinity();
  for (const Vector3& corner : contentRect->GetWorldCorners()) {
    const Vector2 local = viewTransform->InverseTransformPoint(corner);
    low = {std::min(low.x, local.x), std::min(low.y, local.y)};
    high = {std::max(high.x, local.x), std::max(high.y, local.y)};
  }
  content = {low, {high.x - low.x, high.y - low.y}};
  const Rect rect = viewRect->GetRect();
  view = {{rect.x, rect.y}, {rect.width, rect.height}};
  return true;
}

Vector2 ScrollRect::GetNormalizedPosition() const {
  Bounds content;
  Bounds view;
  if (!Measure(content, view)) return Vector2::Zero();
  Vector2 position;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = content.size[axis] - view.size[axis];
    // With the view at 0 and 100 wide, and the content at -50 and 300 wide, 200 units are hidden
    // and the position is 50 / 200 = 0.25. The test also keeps a zero or negative hidden length
    // out of the division.
    position[axis] = hidden > 0.0F ? (view.min[axis] - content.min[axis]) / hidden : 0.0F;
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
  Bounds content;
  Bounds view;
  if (!Measure(content, view)) return;
  Vector2 min = content.min;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = content.size[axis] - view.size[axis];
    // The inverse of GetNormalizedPosition: 0.25 of 200 hidden units puts the content's edge 50
    // below the view's. An axis with nothing hidden keeps its measured edge.
    if (hidden > 0.0F) min[axis] = view.min[axis] - Fraction(position[axis]) * hidden;
  }
  MoveContentTo(min);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, GetNormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({GetNormalizedPosition().x, y});
}

// `min` is a target place, not an offset, so asking for the same place twice moves the content
// once.
void ScrollRect::MoveContentTo(Vector2 min) {
  Bounds content;
  Bounds view;
  if (!Measure(content, view)) return;
  const Vector2 before = GetNormalizedPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = content.size[axis] - view.size[axis];
    // With the view at 0 and 200 units hidden the edge may lie from -200 to 0, so -250 becomes
    // -200. Testing hidden first also keeps the clamp's lower bound below its upper one.
    min[axis] = hidden > 0.0F ? std::clamp(min[axis], view.min[axis] - hidden, view.min[axis])
                              : content.min[axis];
  }
  const Vector2 shift{min.x - content.min.x, min.y - content.min.y};
  if (shift.Equals(Vector2::Zero())) return;
  Transform* contentTransform = content_->GetTransform();
  // The shift is in view units while the content's position is set in world space, so it goes
  // through the view's transform; adding it directly would be wrong under a scaled or rotated
  // view.
  const Vector3 worldShift = View()->GetTransform()->TransformVector(shift);
  contentTransform->SetPosition(contentTransform->Position() + worldShift);
  // Measured again after the move, so listeners get the position actually reached.
  const Vector2 after = GetNormalizedPosition();
  if (!after.Equals(before)) onValueChanged_.Invoke(after);
}

bool ScrollRect::PointerInView(const Vector2& screenPoint, Vector2& local) const {
  const RectTransform* view = View();
  if (!view) return false;
  const Canvas* canvas = Canvas::FindCanvasOf(*this);
  const auto point =
      view->ScreenPointToLocalPoint(screenPoint, canvas ? canvas->GetEventCamera() : nullptr);
  if (!point) return false;
  local = *point;
  return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
  if (IsActiveAndEnabled()) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  Bounds content;
  Bounds view;
  if (!IsActiveAndEnabled() || !Measure(content, view)) return;
  // The drag starts where the pointer went down, so the threshold it crossed is not lost.
  if (!PointerInView(data.pressPosition, dragStartPointer_)) return;
  // Content edge and pointer are stored as a pair in view space; OnDrag works from both.
  dragStartContent_ = content.min;
  velocity_ = Vector2::Zero();
  // Set last, so a drag whose start could not be measured stays off and OnDrag ignores it.
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !IsActiveAndEnabled()) return;
  Vector2 pointer;
  if (!PointerInView(data.position, pointer)) return;
  Bounds content;
  Bounds view;
  if (!Measure(content, view)) return;
  // The target is worked out from the drag's start, not from the last event, so errors do not add
  // up and a pointer that overshoots an end must come back before the content follows. Start edge
  // -50 and pointer from 120 to 150 give -20; pointer at 200 gives 30, which MoveContentTo limits.
  Vector2 min = dragStartContent_;
  // A disabled axis asks for the place it already has, which makes its shift zero.
  if (horizontal_)
    min.x += pointer.x - dragStartPointer_.x;
  else
    min.x = content.min.x;
  if (vertical_)
    min.y += pointer.y - dragStartPointer_.y;
  else
    min.y = content.min.y;
  MoveContentTo(min);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
  // The velocity is left as it is, for the late tick to glide on.
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  // Without this, the first dragged frame after enabling again could take its speed from an edge
  // recorded before the pause.
  tracked_ = false;
  velocity_ = Vector2::Zero();
}

void ScrollRect::OnLateTick() {
  Bounds content;
  Bounds view;
  if (!Measure(content, view)) {
    // A gap in measuring makes the last edge stale, so no speed is derived across it.
    tracked_ = false;
    return;
  }
  const float dt = Time::UnscaledDeltaTime();
  if (dragging_) {
    // While dragged, the speed is what the content moved since the last frame.
    if (tracked_ && dt > 0.0F) {
      // Uses the measured edge, so a pointer pulling past an end adds no speed. Moving 10 units in
      // 0.02 s gives 500 units a second.
      velocity_ = {(content.min.x - lastContentMin_.x) / dt,
                   (content.min.y - lastContentMin_.y) / dt};
    }
  } else if (!velocity_.Equals(Vector2::Zero()) && dt > 0.0F) {
    if (inertia_) {
      // The power makes the slowdown independent of the frame rate: at 0.135, two frames of half a
      // second keep about 0.367 each, together 0.135. A rate of 0 stops at once and 1 never slows.
      const float keep = std::pow(decelerationRate_, dt);
      velocity_ = {velocity_.x * keep, velocity_.y * keep};
      // The decay only approaches zero, so each axis is cut off below the rest speed.
      if (std::abs(velocity_.x) < kRestSpeed) velocity_.x = 0.0F;
      if (std::abs(velocity_.y) < kRestSpeed) velocity_.y = 0.0F;
      if (!horizontal_) velocity_.x = 0.0F;
      if (!vertical_) velocity_.y = 0.0F;
      MoveContentTo({content.min.x + velocity_.x * dt, content.min.y + velocity_.y * dt});
      // The move may have been cut short at an end, so the edge is measured again before it is
      // recorded below.
      Measure(content, view);
    } else {
      velocity_ = Vector2::Zero();
    }
  }
  lastContentMin_ = content.min;
  tracked_ = true;
}

}  // namespace engine::ui
