#pragma once

#include <array>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// The math of one view: the eye's placement, its projection and the pixel rectangle it fills.
// Camera builds one whenever it converts a point, so the conversions are plain functions of
// these values and can be reasoned about without a scene.
//
// Spaces and units:
//  - camera (view) space is right-handed, x right, y up, the eye looking down -z, in world
//    units (the eye's scale plays no part);
//  - viewport coordinates run 0..1 over the view, origin bottom-left;
//  - screen coordinates are pixels, origin bottom-left of the screen (or target);
//  - the z of a viewport or screen point is the distance in world units from the eye along
//    its forward axis (negative behind the eye).
struct ViewProjection {
  Vector3 position;
  Quaternion rotation = Quaternion::Identity();
  Matrix4x4 projection = Matrix4x4::Identity();
  Rect pixelRect;

  // World to camera space: the inverse placement of the eye followed by a z flip.
  Matrix4x4 WorldToCamera() const;
  // Camera space to world: the eye's placement after the same z flip.
  Matrix4x4 CameraToWorld() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

  // A ray through a viewport point, starting at depth `startDepth` (the near plane for a
  // camera) and pointing away from the eye: from the eye's position under a perspective
  // projection, parallel to the forward axis under an orthographic one.
  Ray ViewportPointToRay(const Vector3& viewport, float startDepth) const;

  // The corners of the viewport rectangle `viewport` at distance `depth`, in the eye's own
  // (left-handed, z forward) local space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> FrustumCorners(const Rect& viewport, float depth) const;

 private:
  // The camera-space point at distance `depth` in front of the eye that the projection maps to
  // normalized device coordinates (ndcX, ndcY).
  Vector3 UnprojectAtDepth(float ndcX, float ndcY, float depth) const;
};

}  // namespace engine
