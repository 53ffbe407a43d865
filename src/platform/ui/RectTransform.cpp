/*
 * Places a rectangle relative to its parent's by anchors, pivot and size delta, and converts
 * between local, world and screen space. Only the local position is stored, in the Transform; the
 * anchored position is derived from it and AnchorReference. Sizes are computed on demand by
 * climbing through ParentRect, so a change to one rectangle shifts the reference points of those
 * below it. The setters therefore go through KeepingAnchoredPositions, which moves the local
 * positions to match.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

namespace {

// Each component has its own factor, and neither is clamped, so a pivot outside 0 to 1
// extrapolates beyond the anchors.
Vector2 Lerp(const Vector2& a, const Vector2& b, const Vector2& t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// Gathers every rectangle below the transform with its current anchored position, going on through
// objects that have no RectTransform of their own.
void CollectBelow(const Transform& transform,
                  std::vector<std::pair<RectTransform*, Vector2>>& out) {
  for (int i = 0; i < transform.ChildCount(); ++i) {
    const Transform* child = transform.GetChild(i);
    if (auto* rect = child->GetSceneObject()->GetComponent<RectTransform>()) {
      out.emplace_back(rect, rect->GetAnchoredPosition());
    }
    CollectBelow(*child, out);
  }
}

// The ray of a screen point: through the camera, or straight into the screen's pixel space.
Ray ScreenRay(const Vector2& screenPoint, const Camera* camera) {
  if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  // Without a camera, world x and y are taken as screen pixels, so the ray starts at the point
  // with z 0 and runs along z.
  return {{screenPoint.x, screenPoint.y, 0.0f}, Vector3::Forward()};
}

}  // namespace

const TypeInfo& RectTransform::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("RectTransform", &Component::StaticType(),
                  [] { return std::make_unique<RectTransform>(); });
    // These bind the members directly, not the setters, so a value written through the type info
    // does not run KeepingAnchoredPositions.
    info.AddField(MakeField("anchorMin", &RectTransform::anchorMin_))
        .AddField(MakeField("anchorMax", &RectTransform::anchorMax_))
        .AddField(MakeField("pivot", &RectTransform::pivot_))
        .AddField(MakeField("sizeDelta", &RectTransform::sizeDelta_));
    return info;
  }();
  return type;
}

// Runs a change that may move anchor references, then writes back the anchored positions of this
// rectangle and all those below it. The positions must be read before the change, because
// afterwards the same local position would yield a different anchored one. The whole subtree is
// needed, as a stretched child passes its new size on to its own children.
template <class F>
void RectTransform::KeepingAnchoredPositions(F&& change) {
  std::vector<std::pair<RectTransform*, Vector2>> kept;
  kept.emplace_back(this, GetAnchoredPosition());
  if (const Transform* transform = GetTransform()) CollectBelow(*transform, kept);
  change();
  for (const auto& [rect, position] : kept) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  // An unchanged value returns early and spares the walk over the subtree, which matters when a
  // layout sets the same values again.
  if (anchorMin_.Equals(anchor)) return;
  KeepingAnchoredPositions([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  if (anchorMax_.Equals(anchor)) return;
  KeepingAnchoredPositions([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (pivot_.Equals(pivot)) return;
  KeepingAnchoredPositions([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  if (sizeDelta_.Equals(sizeDelta)) return;
  KeepingAnchoredPositions([&] { sizeDelta_ = sizeDelta; });
}

Vector2 RectTransform::GetAnchoredPosition() const {
  const Transform* transform = GetTransform();
  if (!transform) return Vector2::Zero();
  const Vector3& local = transform->LocalPosition();
  const Vector2 reference = AnchorReference();
  return {local.x - reference.x, local.y - reference.y};
}

// Moving a rectangle leaves the anchored positions below it intact, since references depend on
// sizes, pivots and anchors but not on positions. The local z is kept.
void RectTransform::SetAnchoredPosition(Vector2 position) {
  Transform* transform = GetTransform();
  if (!transform) return;
  const Vector2 reference = AnchorReference();
  transform->SetLocalPosition(
      {reference.x + position.x, reference.y + position.y, transform->LocalPosition().z});
}

Vector3 RectTransform::GetAnchoredPosition3D() const {
  const Vector2 position = GetAnchoredPosition();
  const Transform* transform = GetTransform();
  return {position.x, position.y, transform ? transform->LocalPosition().z : 0.0f};
}

// Only x and y are relative to the anchors; z goes straight into the local position.
void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  Transform* transform = GetTransform();
  if (!transform) return;
  const Vector2 reference = AnchorReference();
  transform->SetLocalPosition({reference.x + position.x, reference.y + position.y, position.z});
}

// The size is the size delta plus the share of the parent between the anchors. A delta of -20 with
// anchors 0 and 1 in a parent 200 wide gives 180; with equal anchors the delta is the size itself.
// Without a parent rectangle that share comes from an empty Rect.
Vector2 RectTransform::GetRectSize() const {
  const Vector2 parent = ParentRect().Size();
  return {sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * parent.x,
          sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * parent.y};
}

// The origin is the pivot: a size of 100 by 40 with pivot (0.5, 0.5) gives x -50 and y -20.
Rect RectTransform::GetRect() const {
  const Vector2 size = GetRectSize();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  Vector2 sizeDelta = sizeDelta_;
  // Solves GetRectSize for the delta: a size of 150 with anchors 0.25 and 0.75 in a parent 200
  // wide needs 150 - 100 = 50. The axis value doubles as the component index, and the other
  // component stays as it was.
  sizeDelta[i] = size - (anchorMax_[i] - anchorMin_[i]) * ParentRect().Size()[i];
  SetSizeDelta(sizeDelta);
}

// The order is bottom-left, top-left, top-right, bottom-right; CoversNoArea relies on corners 1
// and 3 both being neighbours of corner 0.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = GetRect();
  return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f),
          Vector3(r.XMax(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  if (const Transform* transform = GetTransform()) {
    for (Vector3& corner : corners) corner = transform->TransformPoint(corner);
  }
  return corners;
}

std::optional<Vector3> RectTransform::ScreenPointToWorldPoint(const Vector2& screenPoint,
                                                              const Camera* camera) const {
  const Transform* transform = GetTransform();
  if (!transform) return std::nullopt;
  // The plane passes through the pivot and turns with the object, so a tilted rectangle is hit
  // where it really lies.
  const Plane plane(transform->Rotation() * Vector3::Back(), transform->Position());
  const Ray ray = ScreenRay(screenPoint, camera);
  // A plane seen edge-on (to float rounding) has no one point under the screen point.
  if (std::abs(Vector3::Dot(ray.direction, plane.normal)) < 1e-6f) return std::nullopt;
  float enter = 0.0f;
  // The overlay's ray has no origin of its own to be behind: any crossing counts there.
  if (!plane.Raycast(ray, enter) && camera) return std::nullopt;
  return ray.GetPoint(enter);
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint,
                                                              const Camera* camera) const {
  const std::optional<Vector3> world = ScreenPointToWorldPoint(screenPoint, camera);
  if (!world) return std::nullopt;
  // The transform needs no null check here, as a world point exists only when there is one.
  const Vector3 local = GetTransform()->InverseTransformPoint(*world);
  return Vector2(local.x, local.y);
}

bool RectTransform::CoversNoArea() const {
  const std::array<Vector3, 4> corners = GetWorldCorners();
  const Vector3 up = corners[1] - corners[0];
  const Vector3 across = corners[3] - corners[0];
  // The cross product's length is the area of the world-space parallelogram, so the squared limit
  // of 1e-8 means an area under 0.0001. A rectangle with zero size counts as flat too.
  return Vector3::Cross(up, across).SqrMagnitude() < 1e-8f;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint, const Camera* camera) const {
  // A rectangle folded flat (scaled to nothing along an axis, as a flip leaves its flap) covers
  // no point: taking a point back through its placement would put every point of the screen
  // line it lies on inside it.
  if (CoversNoArea()) return false;
  const std::optional<Vector2> local = ScreenPointToLocalPoint(screenPoint, camera);
  // Testing in local space takes care of rotation and scale, because the point has been brought
  // back to the rectangle's own axes.
  return local && GetRect().Contains(*local);
}

Rect RectTransform::GetScreenRect(const Camera* camera) const {
  const std::array<Vector3, 4> corners = GetWorldCorners();
  // Both bounds start from a real corner; starting from zero would stretch the result to the
  // screen origin. For a rotated rectangle the result is the enclosing upright box.
  Vector2 low = WorldToScreenPoint(camera, corners[0]);
  Vector2 high = low;
  for (const Vector3& corner : corners) {
    const Vector2 point = WorldToScreenPoint(camera, corner);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Vector2 RectTransform::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

// Only the direct parent counts: if it has no RectTransform, the result is an empty Rect, even
// when an object further up has one.
Rect RectTransform::ParentRect() const {
  const Transform* transform = GetTransform();
  const Transform* parent = transform ? transform->GetParent() : nullptr;
  const RectTransform* parentRect =
      parent ? parent->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
  return parentRect ? parentRect->GetRect() : Rect();
}

// The point in the parent's local space from which the anchored position is measured: the pivot's
// place between the two anchors. For a parent 200 wide with its pivot at 0.5, x starts at -100;
// anchors 0 and 1 with an own pivot of 0.25 give -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  const Vector2 anchor = Lerp(anchorMin_, anchorMax_, pivot_);
  return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

}  // namespace engine::ui
