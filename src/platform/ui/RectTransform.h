#pragma once

#include <array>
#include <optional>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// The rectangle an interface element covers, as a component beside the scene object's
// Transform. The Transform stays the one placement of every object (parenting, position,
// rotation, scale); this component adds the rectangle, so code that walks or moves transforms
// needs no special case for interface objects.
//
// Anchors are fractions (0 to 1 per axis) of the parent's rectangle, the pivot a fraction of
// this rectangle ((0, 0) bottom-left, (1, 1) top-right). With the parent rectangle P (the rect
// of the RectTransform on the parent object, in the parent's local space; an empty rectangle at
// the origin when the parent has none or there is no parent):
//   rect size        = size delta + (anchor max - anchor min) x P size
//   rect             = (-pivot x rect size, rect size), in this object's local space
//   anchor reference = P min + P size x (anchor min + (anchor max - anchor min) x pivot)
//   anchored position = local position (x, y) - anchor reference
// The anchored position is read from and written to the Transform's local position. Changing
// anchors, pivot or size delta keeps the anchored position of this element and of every element
// below it, so children follow their parent's rectangle as their anchors say.
// Scene fields: "anchorMin", "anchorMax", "pivot", "sizeDelta" ([x, y]); they are stored as
// given (the Transform's own fields carry the position).
class RectTransform : public Component {
  ENGINE_COMPONENT(RectTransform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  const Vector2& GetAnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor);
  const Vector2& GetAnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor);
  const Vector2& GetPivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  const Vector2& GetSizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 sizeDelta);

  Vector2 GetAnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // The anchored position with the local depth (z) as the third value.
  Vector3 GetAnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 position);

  // Width (x) and height (y) of the rectangle, by the rule above.
  Vector2 GetRectSize() const;
  // The rectangle in this object's local space.
  Rect GetRect() const;
  // Makes the rectangle `size` long along `axis` by changing the size delta; the anchors and
  // the other axis stay.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle's corners, bottom-left, top-left, top-right, bottom-right, in local space and
  // in world space (through the Transform).
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // Screen points and this rectangle. `camera` is the camera of the canvas the element is drawn
  // by; none for an overlay canvas, whose world space is the screen's pixel space (the ray of a
  // screen point runs straight into the screen there).
  //
  // The point of the rectangle's plane under the screen point, in local space or world space;
  // none when the ray runs along the plane or the plane lies behind the camera.
  std::optional<Vector2> ScreenPointToLocalPoint(const Vector2& screenPoint,
                                                 const Camera* camera) const;
  std::optional<Vector3> ScreenPointToWorldPoint(const Vector2& screenPoint,
                                                 const Camera* camera) const;
  // Whether the screen point falls inside the rectangle.
  bool ContainsScreenPoint(const Vector2& screenPoint, const Camera* camera) const;
  // The screen-space box around the rectangle's four corners.
  Rect GetScreenRect(const Camera* camera) const;
  // A world point on the screen through `camera` (x, y in pixels); the point itself without one.
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  // Whether the world corners enclose no area (a zero size, or a zero scale along an axis).
  bool CoversNoArea() const;
  // Runs `change` and then puts back the anchored positions this element and the elements
  // below it had before.
  template <class F>
  void KeepingAnchoredPositions(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine::ui
