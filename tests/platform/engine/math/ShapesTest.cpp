/*
 * Checks rectangles, axis-aligned boxes, rays and planes against values worked out by hand. Tests
 * build their own shapes and share no state, so their order does not matter. The edge rules differ
 * by type: a rectangle leaves out its max edges and does not overlap a neighbour it touches, while
 * a box counts its surface as inside and touching boxes as intersecting. A ray normalizes its
 * direction, so the box and plane tests can expect distances in world units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestSupport.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"

namespace {

using engine::Bounds;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using math_test::Near;

TEST(MathShapesTest, RectContainsMinEdgesButNotMaxEdges) {
  const Rect rect(0, 0, 10, 5);
  struct Case {
    Vector2 point;
    bool inside;
  };
  // Half-open on both axes: x = 0 is in and x = 10 is out, so of two rectangles sharing an edge
  // only one claims a point on it.
  const Case cases[] = {
      {{0, 0}, true},        {{10, 0}, false},  {{0, 5}, false},       {{9.999f, 4.999f}, true},
      {{-0.001f, 0}, false}, {{5, 2.5f}, true}, {{5, -0.001f}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    // z plays no part, so 99 must not change the answer, and passing false must agree with the
    // Vector2 overload.
    EXPECT_EQ(rect.Contains(Vector3(c.point.x, c.point.y, 99), false), c.inside);
  }

  // An inverted rectangle holds nothing unless inversion is allowed.
  const Rect inverted(10, 5, -10, -5);
  // The min x is 10 and the max x is 0 here, and no x is both at least 10 and below 0.
  EXPECT_FALSE(inverted.Contains(Vector2(5, 2)));
  EXPECT_TRUE(inverted.Contains(Vector3(5, 2, 0), true));
  EXPECT_FALSE(inverted.Contains(Vector3(11, 2, 0), true));
}

TEST(MathShapesTest, RectEdgesSettersAndDerivedValues) {
  // Takes two corners, not a size: width 5 - 1 = 4 and height 8 - 2 = 6.
  Rect rect = Rect::MinMaxRect(1, 2, 5, 8);
  EXPECT_TRUE(rect == Rect(1, 2, 4, 6));
  EXPECT_TRUE(rect.Center().Equals(Vector2(3, 5)));
  EXPECT_TRUE(rect.Min().Equals(Vector2(1, 2)));
  EXPECT_TRUE(rect.Max().Equals(Vector2(5, 8)));
  EXPECT_TRUE(rect.Size().Equals(Vector2(4, 6)));
  EXPECT_TRUE(rect.Position().Equals(Vector2(1, 2)));

  rect.SetXMin(2);  // the right edge stays at 5
  EXPECT_EQ(rect.x, 2.0f);
  EXPECT_EQ(rect.width, 3.0f);
  rect.SetYMax(10);  // the bottom edge stays at 2
  EXPECT_EQ(rect.y, 2.0f);
  EXPECT_EQ(rect.height, 8.0f);
  // The opposite edge stays put again: 10 - 4 gives height 6, then 3 - 2 gives width 1.
  rect.SetYMin(4);
  rect.SetXMax(3);
  EXPECT_TRUE(rect == Rect(2, 4, 1, 6));
  EXPECT_TRUE(rect != Rect(2, 4, 1, 6.0001f));
}

TEST(MathShapesTest, RectOverlapsAndNormalizedCoordinates) {
  const Rect a(0, 0, 10, 10);
  EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // touching edges do not overlap
  // Read as written, the min of 15 lies past 10. With inversion allowed the span becomes 9 to 15,
  // which shares 9 to 10.
  EXPECT_FALSE(a.Overlaps(Rect(15, 15, -6, -6)));
  EXPECT_TRUE(a.Overlaps(Rect(15, 15, -6, -6), true));

  EXPECT_TRUE(
      Rect::NormalizedToPoint(Rect(10, 20, 100, 50), Vector2(0.25f, 0.5f)).Equals(Vector2(35, 45)));
  // Coordinates outside 0 to 1 are clamped, so (2, -1) acts as (1, 0).
  EXPECT_TRUE(
      Rect::NormalizedToPoint(Rect(10, 20, 100, 50), Vector2(2, -1)).Equals(Vector2(110, 20)));
  EXPECT_TRUE(
      Rect::PointToNormalized(Rect(10, 20, 100, 50), Vector2(35, 45)).Equals(Vector2(0.25f, 0.5f)));
  // (500 - 10) / 100 = 4.9 clamps to 1, and (0 - 20) / 50 = -0.4 clamps to 0.
  EXPECT_TRUE(
      Rect::PointToNormalized(Rect(10, 20, 100, 50), Vector2(500, 0)).Equals(Vector2(1, 0)));
}

TEST(MathShapesTest, BoundsEncapsulateGrowsToHoldPointsAndBoxes) {
  Bounds bounds(Vector3::Zero(), Vector3::Zero());
  bounds.Encapsulate(Vector3(1, 2, 3));
  bounds.Encapsulate(Vector3(-1, -1, -1));
  EXPECT_TRUE(bounds.Min().Equals(Vector3(-1, -1, -1)));
  EXPECT_TRUE(bounds.Max().Equals(Vector3(1, 2, 3)));
  EXPECT_TRUE(bounds.center.Equals(Vector3(0, 0.5f, 1)));
  // Extents are half the size: z runs from -1 to 3, so its extent is 2 around a center of 1.
  EXPECT_TRUE(bounds.extents.Equals(Vector3(1, 1.5f, 2)));
  EXPECT_TRUE(bounds.Size().Equals(Vector3(2, 3, 4)));

  bounds.Encapsulate(Vector3(0, 0, 0));  // already inside: no change
  EXPECT_TRUE(bounds.Max().Equals(Vector3(1, 2, 3)));

  // This box spans x from 4 to 6 and y and z from -1 to 1, so only the max x moves.
  bounds.Encapsulate(Bounds(Vector3(5, 0, 0), Vector3(2, 2, 2)));
  EXPECT_TRUE(bounds.Min().Equals(Vector3(-1, -1, -1)));
  EXPECT_TRUE(bounds.Max().Equals(Vector3(6, 2, 3)));

  Bounds grown(Vector3(1, 1, 1), Vector3(2, 2, 2));
  // The amount is added to the whole size, half on each side: 2 + 2 = 4, not 6.
  grown.Expand(2);
  EXPECT_TRUE(grown.Size().Equals(Vector3(4, 4, 4)));
  grown.Expand(Vector3(0, 2, 0));
  EXPECT_TRUE(grown.Size().Equals(Vector3(4, 6, 4)));
  EXPECT_TRUE(grown.center.Equals(Vector3(1, 1, 1)));
}

TEST(MathShapesTest, BoundsContainsIntersectsAndDistances) {
  // The second argument is the full size, so the faces lie at -1 and 1.
  const Bounds box(Vector3::Zero(), Vector3(2, 2, 2));
  EXPECT_TRUE(box.Contains(Vector3(1, 1, 1)));  // corner counts
  EXPECT_TRUE(box.Contains(Vector3(0, -1, 0.5f)));
  EXPECT_FALSE(box.Contains(Vector3(0, 1.001f, 0)));
  EXPECT_TRUE(box.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching
  EXPECT_FALSE(box.Intersects(Bounds(Vector3(2.01f, 0, 0), Vector3(2, 2, 2))));
  // Each axis is clamped on its own: x 3 becomes 1, y 0.5 stays, z -9 becomes -1.
  EXPECT_TRUE(box.ClosestPoint(Vector3(3, 0.5f, -9)).Equals(Vector3(1, 0.5f, -1)));
  EXPECT_TRUE(box.ClosestPoint(Vector3(0.5f, 0, 0)).Equals(Vector3(0.5f, 0, 0)));
  EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(3, 0, 0)), 4.0f);
  // 2 past the box on both x and y: 2 * 2 + 2 * 2 = 8.
  EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(3, 3, 0)), 8.0f);
  EXPECT_EQ(box.SqrDistance(Vector3(0.5f, 0.5f, 0.5f)), 0.0f);
}

TEST(MathShapesTest, BoundsIntersectRay) {
  const Bounds box(Vector3::Zero(), Vector3(2, 2, 2));
  struct Case {
    Ray ray;
    bool hit;
    float distance;
  };
  // The direction's length must not scale the distance: (0, -3, 0) from y = 10 meets the top face
  // at y = 1 after 9, not 3. In the last case y has already climbed to 2 when x reaches -1.
  const Case cases[] = {
      {Ray(Vector3(-5, 0, 0), Vector3(1, 0, 0)), true, 4.0f},
      {Ray(Vector3(-5, -5, 0), Vector3(1, 1, 0)), true, 5.65685425f},  // 4 * sqrt(2)
      {Ray(Vector3(0, 10, 0.5f), Vector3(0, -3, 0)), true, 9.0f},
      {Ray(Vector3(0.5f, 0, 0), Vector3(0, 0, 1)), true, 0.0f},    // starts inside
      {Ray(Vector3(-5, 0, 0), Vector3(-1, 0, 0)), false, 0.0f},    // pointing away
      {Ray(Vector3(-5, 2, 0), Vector3(1, 0, 0)), false, 0.0f},     // parallel, above
      {Ray(Vector3(-5, 0, 0), Vector3(1, 0.5f, 0)), false, 0.0f},  // passes over
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that a miss writes 0 to the distance instead of leaving it alone.
    float distance = -1;
    EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit)
        << c.ray.origin.x << " " << c.ray.origin.y << " " << c.ray.origin.z;
    EXPECT_NEAR(distance, c.distance, 1e-5f);
    EXPECT_EQ(box.IntersectRay(c.ray), c.hit);
  }
}

TEST(MathShapesTest, RayNormalizesItsDirection) {
  const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
  EXPECT_TRUE(ray.direction.Equals(Vector3::Forward()));
  // 2.5 is a distance, not a multiple of the (0, 0, 5) passed in.
  EXPECT_TRUE(ray.GetPoint(2.5f).Equals(Vector3(1, 0, 2.5f)));
}

TEST(MathShapesTest, PlaneRaycastInFrontBehindAndParallel) {
  const Plane plane(Vector3(0, 3, 0), Vector3(0, 5, 0));  // y = 5, facing up
  float enter = -1;
  EXPECT_TRUE(plane.Raycast(Ray(Vector3(1, 10, 2), Vector3::Down()), enter));
  EXPECT_FLOAT_EQ(enter, 5.0f);
  // Climbing 5 along a 45 degree slope takes 5 * sqrt(2). The side the ray comes from does not
  // matter.
  EXPECT_TRUE(plane.Raycast(Ray(Vector3(0, 0, 0), Vector3(0, 1, 1)), enter));  // from below
  EXPECT_NEAR(enter, 7.0710678f, 1e-5f);
  EXPECT_FALSE(plane.Raycast(Ray(Vector3(0, 0, 0), Vector3::Down()), enter));
  EXPECT_FLOAT_EQ(enter, -5.0f);  // behind: negative distance
  // Reset so that the 0 below can only come from the call.
  enter = -1;
  EXPECT_FALSE(plane.Raycast(Ray(Vector3(0, 7, 0), Vector3::Right()), enter));
  EXPECT_EQ(enter, 0.0f);  // parallel
}

TEST(MathShapesTest, PlaneConstructionDistancesAndSides) {
  const Plane plane(Vector3(0, 2, 0), Vector3(0, 5, 0));
  EXPECT_TRUE(plane.normal.Equals(Vector3::Up()));
  // The distance is minus the dot product of the normal and a point on the plane, so a point's
  // signed distance is dot plus distance: 7 - 5 = 2.
  EXPECT_EQ(plane.distance, -5.0f);
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(3, 7, 1)), 2.0f);
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(3, 4, 1)), -1.0f);
  EXPECT_TRUE(plane.GetSide(Vector3(0, 6, 0)));
  EXPECT_FALSE(plane.GetSide(Vector3(0, 5, 0)));  // on the plane counts as behind
  EXPECT_TRUE(plane.SameSide(Vector3(0, 6, 0), Vector3(9, 100, -4)));
  EXPECT_FALSE(plane.SameSide(Vector3(0, 6, 0), Vector3(0, 4, 0)));
  EXPECT_TRUE(plane.ClosestPointOnPlane(Vector3(3, 9, 1)).Equals(Vector3(3, 5, 1)));

  // Points a, b, c clockwise seen from below: the normal faces down.
  const Plane fromPoints(Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(0, 1, 1));
  // The normal is Cross(b - a, c - a): (1, 0, 0) x (0, 0, 1) = (0, -1, 0). Swapping two points
  // would turn it around.
  EXPECT_TRUE(fromPoints.normal.Equals(Vector3::Down()));
  EXPECT_EQ(fromPoints.distance, 1.0f);

  const Plane byDistance(Vector3(0, 0, 4), -2.0f);
  EXPECT_TRUE(byDistance.normal.Equals(Vector3::Forward()));
  // Only the normal is scaled to length 1; the distance is kept as given, so z = 2 yields 2 - 2 =
  // 0.
  EXPECT_FLOAT_EQ(byDistance.GetDistanceToPoint(Vector3(0, 0, 2)), 0.0f);

  // Normal and distance both change sign: the plane stays where it is, and its sides swap.
  const Plane flipped = plane.Flipped();
  EXPECT_TRUE(flipped.normal.Equals(Vector3::Down()));
  EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint(Vector3(3, 7, 1)), -2.0f);

  Plane moved = plane;
  // Only the 1 along the normal counts; the 4 along x slides the plane within itself.
  moved.Translate(Vector3(4, 1, 0));  // now through y = 6
  EXPECT_FLOAT_EQ(moved.GetDistanceToPoint(Vector3(0, 6, 0)), 0.0f);

  Plane set;
  set.SetNormalAndPosition(Vector3(1, 0, 0), Vector3(-3, 8, 8));
  EXPECT_FLOAT_EQ(set.GetDistanceToPoint(Vector3(0, 0, 0)), 3.0f);
  set.Set3Points(Vector3(0, 0, 2), Vector3(0, 1, 2), Vector3(1, 0, 2));  // Cross(up, right)
  EXPECT_TRUE(Near(set.normal, Vector3::Back(), 1e-6f));
  EXPECT_FLOAT_EQ(set.distance, 2.0f);
}

}  // namespace
