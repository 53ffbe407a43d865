#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

// A scroll view: a content rectangle moved behind a viewport (its own rectangle when none is
// set). The normalised position tells where the content is, per axis, as a fraction of how far
// it can move: x 0 shows its left edge and 1 its right edge, y 0 its bottom and 1 its top. On
// an axis where the content is no larger than the viewport it cannot move (the fraction
// reads 0). The content is kept where the viewport stays covered (never moved past its ends).
//
// A drag on it (see EventSystem) moves the content with the pointer along the enabled axes;
// when the drag ends the content keeps its speed and slows down by the deceleration rate (the
// share of speed left after a second) while inertia is on, by the unscaled clock in the late
// tick. Velocity is in viewport units a second. Every change of the normalised position fires
// the value-changed event with it.
// Scene fields: "content", "viewport" (references), "horizontal", "vertical" (true when left
// out), "inertia" (true), "decelerationRate" (0.135), "onValueChanged" (template listeners).
class ScrollRect : public Behaviour, public PointerHandler {
  ENGINE_COMPONENT(ScrollRect)

 public:
  RectTransform* GetContent() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The viewport as set (none means the scroll view's own rectangle).
  RectTransform* GetViewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool GetHorizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool GetVertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  bool GetInertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  float GetDecelerationRate() const { return decelerationRate_; }
  // Kept within 0..1; a value that is not a number is taken as 0.
  void SetDecelerationRate(float rate);
  const Vector2& GetVelocity() const { return velocity_; }
  // Parts that are not finite numbers are taken as 0.
  void SetVelocity(const Vector2& velocity);
  void StopMovement() { velocity_ = Vector2::Zero(); }

  Vector2 GetNormalizedPosition() const;
  // Fractions are kept within 0..1 (not a number: 0). Without content nothing happens.
  void SetNormalizedPosition(const Vector2& position);
  float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  Event<Vector2>& OnValueChanged() { return onValueChanged_; }
  void SetOnValueChanged(const Event<Vector2>& event) { onValueChanged_ = event; }

  bool IsDragging() const { return dragging_; }

  unsigned HandledPointerEvents() const override {
    return kInitializePotentialDrag | kBeginDrag | kDrag | kEndDrag;
  }
  // A pointer going down on the view stops its glide, so the content stays under the finger.
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void OnLateTick() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 size;
  };
  RectTransform* View() const;
  // The content's and the view's rectangles in the view's own space.
  bool Measure(Bounds& content, Bounds& view) const;
  // Where the pointer is in the view's own space.
  bool PointerInView(const Vector2& screenPoint, Vector2& local) const;
  // Moves the content's lower-left corner to `min` (view space), as far as it may go.
  void MoveContentTo(Vector2 min);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool inertia_ = true;
  float decelerationRate_ = 0.135F;
  Vector2 velocity_;
  Event<Vector2> onValueChanged_;

  bool dragging_ = false;
  Vector2 dragStartPointer_;
  Vector2 dragStartContent_;
  Vector2 lastContentMin_;
  bool tracked_ = false;
};

}  // namespace engine::ui
