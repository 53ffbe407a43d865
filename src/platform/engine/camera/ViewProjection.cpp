#include "platform/engine/camera/ViewProjection.h"

#include "platform/engine/math/Vector4.h"

namespace engine {

namespace {

// Flips camera space's z: the eye looks down +z in its own left-handed space, down -z in
// right-handed camera space.
Matrix4x4 FlipZ() {
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

float SafeDivide(float value, float by) {
  return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

Matrix4x4 ViewProjection::WorldToCamera() const {
  // The inverse of a rotation-and-translation placement, built directly instead of through a
  // general inverse so the view matrix carries no extra rounding.
  return FlipZ() * Matrix4x4::Rotate(Quaternion::Inverse(rotation)) *
         Matrix4x4::Translate(-position);
}

Matrix4x4 ViewProjection::CameraToWorld() const {
  return Matrix4x4::TRS(position, rotation, Vector3::One()) * FlipZ();
}

Vector3 ViewProjection::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = WorldToCamera().MultiplyPoint3x4(world);
  const Vector4 clip = projection * Vector4(view.x, view.y, view.z, 1.0f);
  const float depth = -view.z;
  // A point in the eye's own plane has no place on the view; the centre stands in for it.
  if (clip.w == 0.0f) return {0.5f, 0.5f, depth};
  return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, depth};
}

Vector3 ViewProjection::ViewportToWorldPoint(const Vector3& viewport) const {
  const Vector3 view =
      UnprojectAtDepth(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, viewport.z);
  return CameraToWorld().MultiplyPoint3x4(view);
}

Vector3 ViewProjection::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 ViewProjection::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 ViewProjection::ScreenToViewportPoint(const Vector3& screen) const {
  return {SafeDivide(screen.x - pixelRect.x, pixelRect.width),
          SafeDivide(screen.y - pixelRect.y, pixelRect.height), screen.z};
}

Vector3 ViewProjection::ViewportToScreenPoint(const Vector3& viewport) const {
  return {pixelRect.x + viewport.x * pixelRect.width, pixelRect.y + viewport.y * pixelRect.height,
          viewport.z};
}

Ray ViewProjection::ViewportPointToRay(const Vector3& viewport, float startDepth) const {
  // Two points on the same viewport position one unit apart in depth: under a perspective
  // projection their line runs through the eye, under an orthographic one along forward.
  // Both points go through one camera-to-world matrix, as ViewportToWorldPoint places each.
  const Matrix4x4 toWorld = CameraToWorld();
  const float ndcX = viewport.x * 2.0f - 1.0f;
  const float ndcY = viewport.y * 2.0f - 1.0f;
  const Vector3 start = toWorld.MultiplyPoint3x4(UnprojectAtDepth(ndcX, ndcY, startDepth));
  const Vector3 further = toWorld.MultiplyPoint3x4(UnprojectAtDepth(ndcX, ndcY, startDepth + 1.0f));
  return Ray(start, further - start);
}

std::array<Vector3, 4> ViewProjection::FrustumCorners(const Rect& viewport, float depth) const {
  const Vector2 corners[4] = {{viewport.XMin(), viewport.YMin()},
                              {viewport.XMin(), viewport.YMax()},
                              {viewport.XMax(), viewport.YMax()},
                              {viewport.XMax(), viewport.YMin()}};
  std::array<Vector3, 4> result;
  for (int i = 0; i < 4; ++i) {
    const Vector3 view =
        UnprojectAtDepth(corners[i].x * 2.0f - 1.0f, corners[i].y * 2.0f - 1.0f, depth);
    result[static_cast<size_t>(i)] = {view.x, view.y, -view.z};
  }
  return result;
}

Vector3 ViewProjection::UnprojectAtDepth(float ndcX, float ndcY, float depth) const {
  // The camera-space point is (x, y, -depth, 1). Its projection lands on (ndcX, ndcY) when
  // row0·p = ndcX * row3·p and row1·p = ndcY * row3·p: two linear equations in x and y. This
  // holds for perspective, orthographic and any custom projection alike.
  const Vector4 r0 = projection.GetRow(0);
  const Vector4 r1 = projection.GetRow(1);
  const Vector4 r3 = projection.GetRow(3);
  const double z = -static_cast<double>(depth);
  const double nx = ndcX;
  const double ny = ndcY;
  const double a11 = r0.x - nx * r3.x;
  const double a12 = r0.y - nx * r3.y;
  const double b1 = -((r0.z - nx * r3.z) * z + (r0.w - nx * r3.w));
  const double a21 = r1.x - ny * r3.x;
  const double a22 = r1.y - ny * r3.y;
  const double b2 = -((r1.z - ny * r3.z) * z + (r1.w - ny * r3.w));
  const double determinant = a11 * a22 - a12 * a21;
  // A degenerate projection sees nothing off its axis.
  if (determinant == 0.0) return {0.0f, 0.0f, static_cast<float>(z)};
  return {static_cast<float>((b1 * a22 - a12 * b2) / determinant),
          static_cast<float>((a11 * b2 - b1 * a21) / determinant), static_cast<float>(z)};
}

}  // namespace engine
