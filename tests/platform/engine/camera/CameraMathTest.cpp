// Camera conversions against values computed independently (a plain rotation-matrix model of
// the camera in double precision): camera at (2, 3, -10) turned by Euler (15, 30, 0), screen
// 1280 x 720, vertical fov 60, near 0.3, far 1000.

#include <gtest/gtest.h>

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/MathTestSupport.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Camera;
using engine::Matrix4x4;
using engine::Rect;
using engine::Vector3;
using math_test::Near;

// Sets up the one camera and pose that all the expected numbers below depend on. Changing the
// pose, the screen size or the default lens invalidates the tables.
class CameraMathTest : public testing_support::PlayerFixture {
 protected:
  CameraMathTest() {
    engine::Screen::Configure({});  // 1280 x 720
    engine::SceneObject* object = engine::SceneObject::Create("Eye");
    object->GetTransform()->SetPosition({2.0f, 3.0f, -10.0f});
    object->GetTransform()->SetEulerAngles({15.0f, 30.0f, 0.0f});
    camera_ = object->AddComponent<Camera>();
  }
  // Screen settings are static and outlive the fixture, and one test changes the resolution, so
  // they are put back here.
  ~CameraMathTest() override { engine::Screen::Reset(); }

  Camera* camera_ = nullptr;
};

// Screen x and y are pixels counted from the bottom-left corner, and z is the distance along the
// view axis in world units. At depth 1 on the axis, the world point is the eye plus the forward
// vector: (2 + 0.482963, 3 - 0.258819, -10 + 0.836516).
struct WorldScreenCase {
  const char* what;
  Vector3 world;
  Vector3 screen;
};

// Points on the view axis land in the centre; points on the frustum's side planes on the edges.
const WorldScreenCase kWorldScreenCases[] = {
    {"axis at depth 1", {2.482963f, 2.741181f, -9.163484f}, {640.0f, 360.0f, 1.0f}},
    {"axis at depth 25", {14.074073f, -3.470476f, 10.912908f}, {640.0f, 360.0f, 25.0f}},
    {"right edge", {15.718518f, 0.411810f, -6.766839f}, {1280.0f, 360.0f, 10.0f}},
    {"left edge", {-2.059260f, 0.411810f, 3.497165f}, {0.0f, 360.0f, 10.0f}},
    {"top edge", {4.230710f, 4.195434f, -6.136297f}, {640.0f, 720.0f, 4.0f}},
    {"bottom-right corner", {11.079960f, -2.715476f, -8.642654f}, {1280.0f, 0.0f, 7.0f}},
    {"inside", {8.835774f, -2.037680f, -1.160092f}, {717.942286f, 256.076952f, 12.0f}},
};

TEST_F(CameraMathTest, WorldToScreenPointMatchesTheModel) {
  for (const WorldScreenCase& c : kWorldScreenCases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Near(camera_->WorldToScreenPoint(c.world), c.screen, 2e-3f));
    const Vector3 viewport = camera_->WorldToViewportPoint(c.world);
    // Viewport coordinates are the pixel values divided by the screen size, with depth unchanged.
    // The "inside" case gives 717.942286 / 1280 = 0.560892 and 256.076952 / 720 = 0.355662.
    EXPECT_TRUE(Near(viewport, {c.screen.x / 1280.0f, c.screen.y / 720.0f, c.screen.z}, 3e-6f));
  }
}

// Here the input is the screen point, and its z selects how far along the view axis the world
// point lies.
struct ScreenWorldCase {
  Vector3 screen;
  Vector3 world;
};

// The first row can be checked by hand: the screen centre at depth 5 is the eye plus 5 times
// forward, so x = 2 + 5 * 0.482963 = 4.414815.
const ScreenWorldCase kScreenWorldCases[] = {
    {{640.0f, 360.0f, 5.0f}, {4.414815f, 1.705905f, -5.817418f}},
    {{0.0f, 0.0f, 1.0f}, {1.519359f, 2.183503f, -8.779693f}},
    {{1280.0f, 720.0f, 100.0f}, {146.656642f, 32.885849f, 35.272559f}},
    {{320.0f, 600.0f, 2.5f}, {2.220821f, 3.282415f, -7.051526f}},
    {{1000.0f, 50.0f, 40.0f}, {38.745013f, -26.561655f, 7.456208f}},
};

TEST_F(CameraMathTest, ScreenToWorldPointMatchesTheModelAndRoundTrips) {
  for (const ScreenWorldCase& c : kScreenWorldCases) {
    SCOPED_TRACE(testing::PrintToString(c.screen));
    const Vector3 world = camera_->ScreenToWorldPoint(c.screen);
    // A fixed error on screen covers more world space farther away, so the tolerance grows with
    // depth: 0.0002 at depth 1 and about 0.0101 at depth 100.
    EXPECT_TRUE(Near(world, c.world, 1e-4f * (1.0f + c.screen.z)));
    // Feeds back the computed point, not the table's, so this checks that the two conversions undo
    // each other.
    EXPECT_TRUE(Near(camera_->WorldToScreenPoint(world), c.screen, 2e-3f));
  }
}

// The direction has unit length. The origin is where the ray crosses the near plane, not the eye
// itself.
struct RayCase {
  Vector3 viewport;
  Vector3 direction;
  Vector3 origin;  // on the near plane
};

// For the centre ray the origin is the eye plus 0.3 times forward: x = 2 + 0.3 * 0.482963 =
// 2.144889. Corner origins have the same depth of 0.3 but lie about 0.463 from the eye, because
// those rays are slanted.
const RayCase kRayCases[] = {
    {{0.5f, 0.5f, 0.0f}, {0.482963f, -0.258819f, 0.836516f}, {2.144889f, 2.922354f, -9.749045f}},
    {{0.0f, 0.0f, 0.0f}, {-0.311107f, -0.528498f, 0.789875f}, {1.855808f, 2.755051f, -9.633908f}},
    {{1.0f, 0.0f, 0.0f}, {0.839605f, -0.528498f, 0.125511f}, {2.389141f, 2.755051f, -9.941828f}},
    {{0.0f, 1.0f, 0.0f}, {-0.214385f, 0.193444f, 0.957402f}, {1.900637f, 3.089658f, -9.556262f}},
    {{1.0f, 1.0f, 0.0f}, {0.936327f, 0.193444f, 0.293038f}, {2.433970f, 3.089658f, -9.864182f}},
};

TEST_F(CameraMathTest, ViewportAndScreenRaysStartOnTheNearPlaneAndFanOutFromTheEye) {
  for (const RayCase& c : kRayCases) {
    SCOPED_TRACE(testing::PrintToString(c.viewport));
    const engine::Ray ray = camera_->ViewportPointToRay(c.viewport);
    EXPECT_TRUE(Near(ray.direction, c.direction, 1e-5f));
    EXPECT_TRUE(Near(ray.origin, c.origin, 1e-5f));
    // The same point given in pixels must produce the same ray, which ties the two entry points
    // together.
    const engine::Ray fromScreen =
        camera_->ScreenPointToRay({c.viewport.x * 1280.0f, c.viewport.y * 720.0f, 0.0f});
    EXPECT_TRUE(Near(fromScreen.direction, c.direction, 1e-5f));
    EXPECT_TRUE(Near(fromScreen.origin, c.origin, 1e-5f));
  }
}

TEST_F(CameraMathTest, PerspectiveProjectionValues) {
  const Matrix4x4 m = camera_->ProjectionMatrix();
  EXPECT_NEAR(camera_->Aspect(), 16.0f / 9.0f, 1e-6f);
  // m11 is 1 / tan(30 degrees), half the vertical field of view, and m00 is m11 divided by the
  // aspect: 1.732051 / 1.777778 = 0.974279.
  EXPECT_NEAR(m.m00, 0.9742785792574936, 1e-6);
  EXPECT_NEAR(m.m11, 1.7320508075688774, 1e-6);
  // Depth terms for near 0.3 and far 1000: m22 = -(1000.3 / 999.7) and m23 = -(2 * 1000 * 0.3 /
  // 999.7).
  EXPECT_NEAR(m.m22, -1.000600180054016, 1e-6);
  EXPECT_NEAR(m.m23, -0.6001800540162049, 1e-6);
  // With m32 at -1 and m33 at 0, w becomes -z, the positive distance in front of a camera that
  // looks down negative z.
  EXPECT_EQ(m.m32, -1.0f);
  EXPECT_EQ(m.m33, 0.0f);
  EXPECT_EQ(m.m02, 0.0f);
  EXPECT_EQ(m.m12, 0.0f);
}

// World points take their depth from viewport z, while the ray origin ignores it and sits on the
// near plane.
struct OrthoCase {
  Vector3 viewport;
  Vector3 world;
  Vector3 rayOrigin;
};

// In the first row the world point is 3 units ahead of the eye and the ray origin only 0.3, both
// on the view axis.
const OrthoCase kOrthoCases[] = {
    {{0.5f, 0.5f, 3.0f}, {3.448889f, 2.223543f, -7.490451f}, {2.144889f, 2.922354f, -9.749045f}},
    {{0.0f, 0.0f, 10.0f},
     {-1.515422f, -4.417820f, 1.688888f},
     {-6.200162f, -1.907275f, -6.425320f}},
    {{1.0f, 1.0f, 0.5f},
     {10.586533f, 7.700220f, -12.905467f},
     {10.489940f, 7.751983f, -13.072770f}},
    {{0.25f, 0.75f, 7.0f}, {1.855262f, 3.603081f, -1.361804f}, {-1.380589f, 5.337169f, -6.966463f}},
};

TEST_F(CameraMathTest, OrthographicConversionsAndParallelRays) {
  camera_->SetOrthographic(true);  // size 5 by default
  const Matrix4x4 m = camera_->ProjectionMatrix();
  // Size 5 is half the view height, so m11 = 1 / 5 and m00 = 0.2 / (16 / 9) = 0.1125. The view is
  // 10 units high and about 17.78 wide.
  EXPECT_NEAR(m.m00, 0.1125, 1e-7);
  EXPECT_NEAR(m.m11, 0.2, 1e-7);
  // Depth is linear here: m22 = -2 / 999.7 and m23 = -(1000.3 / 999.7). m33 stays 1, so nothing is
  // divided by distance.
  EXPECT_NEAR(m.m22, -0.002000600180054016, 1e-8);
  EXPECT_NEAR(m.m23, -1.000600180054016, 1e-6);
  EXPECT_EQ(m.m33, 1.0f);

  // One direction serves all rows, since orthographic rays differ only in where they start.
  const Vector3 forward{0.482963f, -0.258819f, 0.836516f};
  for (const OrthoCase& c : kOrthoCases) {
    SCOPED_TRACE(testing::PrintToString(c.viewport));
    EXPECT_TRUE(Near(camera_->ViewportToWorldPoint(c.viewport), c.world, 1e-4f));
    EXPECT_TRUE(Near(camera_->WorldToViewportPoint(c.world), c.viewport, 1e-5f));
    const engine::Ray ray = camera_->ViewportPointToRay(c.viewport);
    EXPECT_TRUE(Near(ray.direction, forward, 1e-5f));
    EXPECT_TRUE(Near(ray.origin, c.rayOrigin, 1e-4f));
  }
}

TEST_F(CameraMathTest, ViewMatrixLooksDownNegativeZInWorldUnits) {
  // If scale entered the view matrix, the point one unit ahead would land at z = -1/3 instead of
  // -1.
  camera_->GetTransform()->SetLocalScale({3.0f, 3.0f, 3.0f});  // scale plays no part
  const Matrix4x4 view = camera_->WorldToCameraMatrix();
  EXPECT_TRUE(
      Near(view.MultiplyPoint3x4({2.482963f, 2.741181f, -9.163484f}), {0.0f, 0.0f, -1.0f}, 1e-5f));
  EXPECT_TRUE(Near(view.MultiplyPoint3x4({2.0f, 3.0f, -10.0f}), Vector3::Zero(), 1e-5f));
  // The camera's right axis stays +x.
  EXPECT_TRUE(
      Near(view.MultiplyVector(camera_->GetTransform()->Right()), {1.0f, 0.0f, 0.0f}, 1e-5f));
  // The two matrices must be inverses, so their product is compared with the identity element by
  // element.
  const Matrix4x4 back = camera_->CameraToWorldMatrix() * view;
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(back[i], Matrix4x4::Identity()[i], 1e-5f) << i;
}

TEST_F(CameraMathTest, CustomProjectionOverridesTheFieldsUntilReset) {
  const Matrix4x4 custom = Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 100.0f);
  camera_->SetProjectionMatrix(custom);
  // The new field of view is stored but has no effect while the custom matrix is set. It shows
  // only after the reset below, where m11 becomes 1 / tan(15 degrees), about 3.732, instead of the
  // custom matrix's 1.
  camera_->SetFieldOfView(30.0f);
  EXPECT_EQ(camera_->ProjectionMatrix().m11, custom.m11);
  // With fov 90 and aspect 1, a point 45 degrees right of the axis is on the right edge.
  camera_->GetTransform()->SetRotation(engine::Quaternion::Identity());
  // The eye is still at (2, 3, -10) and now looks along +z. The point is 4 to the right and 4
  // ahead, so 4 / 4 = 1 reaches the right edge at mid height.
  EXPECT_TRUE(Near(camera_->WorldToViewportPoint({2.0f + 4.0f, 3.0f, -10.0f + 4.0f}),
                   {1.0f, 0.5f, 4.0f}, 1e-5f));
  camera_->ResetProjectionMatrix();
  EXPECT_NEAR(camera_->ProjectionMatrix().m11, 1.0f / std::tan(15.0f * engine::Mathf::Deg2Rad),
              1e-5f);
}

TEST_F(CameraMathTest, PixelRectFollowsViewportRectScreenAndTarget) {
  camera_->SetViewportRect({0.25f, 0.5f, 0.5f, 0.5f});
  // x = 0.25 * 1280, y = 0.5 * 720, width = 0.5 * 1280 and height = 0.5 * 720.
  EXPECT_EQ(camera_->PixelRect(), Rect(320.0f, 360.0f, 640.0f, 360.0f));
  EXPECT_EQ(camera_->PixelWidth(), 640);
  EXPECT_EQ(camera_->PixelHeight(), 360);
  EXPECT_NEAR(camera_->Aspect(), 640.0f / 360.0f, 1e-6f);
  // Screen points are relative to the whole screen, viewport points to the camera's rectangle.
  EXPECT_TRUE(
      Near(camera_->ScreenToViewportPoint({480.0f, 450.0f, 2.0f}), {0.25f, 0.25f, 2.0f}, 1e-6f));
  // The rectangle's far corner is (320 + 640, 360 + 360). The point above works the other way:
  // (480 - 320) / 640 and (450 - 360) / 360 are both 0.25.
  EXPECT_TRUE(
      Near(camera_->ViewportToScreenPoint({1.0f, 1.0f, 2.0f}), {960.0f, 720.0f, 2.0f}, 1e-6f));

  // Horizontally 0.5 to 1.5 is cut to 0.5 to 1, and vertically -0.5 to 0.5 is cut to 0 to 0.5. The
  // size shrinks with the cut; the rectangle is not shifted to fit.
  camera_->SetViewportRect({0.5f, -0.5f, 1.0f, 1.0f});  // edges clamped to the target
  EXPECT_EQ(camera_->PixelRect(), Rect(640.0f, 0.0f, 640.0f, 360.0f));

  camera_->SetViewportRect({0.0f, 0.0f, 1.0f, 1.0f});
  // With a target texture set, its size replaces the screen's in the pixel rectangle and in the
  // aspect, 256 / 512.
  camera_->SetTargetTexture(engine::RenderTexture::Create(256, 512, 0));
  EXPECT_EQ(camera_->PixelRect(), Rect(0.0f, 0.0f, 256.0f, 512.0f));
  EXPECT_NEAR(camera_->Aspect(), 0.5f, 1e-6f);
  camera_->SetAspect(2.0f);
  EXPECT_EQ(camera_->Aspect(), 2.0f);
  // An aspect set by hand wins over the computed one until this reset. Without it the last check
  // would still read 2.
  camera_->ResetAspect();
  camera_->SetTargetTexture(nullptr);
  engine::Screen::SetResolution(800, 600, false);
  EXPECT_NEAR(camera_->Aspect(), 800.0f / 600.0f, 1e-6f);
}

TEST_F(CameraMathTest, FrustumCornersInCameraSpace) {
  // Corners run bottom-left, top-left, top-right, bottom-right. Their z is +10, the opposite sign
  // to points put through the view matrix.
  const auto corners = camera_->CalculateFrustumCorners({0.0f, 0.0f, 1.0f, 1.0f}, 10.0f);
  // At distance 10 this is 10 * tan(30 degrees), about 5.774, and the half width is about 10.264.
  const float halfHeight = 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
  const float halfWidth = halfHeight * 16.0f / 9.0f;
  EXPECT_TRUE(Near(corners[0], {-halfWidth, -halfHeight, 10.0f}, 1e-4f));
  EXPECT_TRUE(Near(corners[1], {-halfWidth, halfHeight, 10.0f}, 1e-4f));
  EXPECT_TRUE(Near(corners[2], {halfWidth, halfHeight, 10.0f}, 1e-4f));
  EXPECT_TRUE(Near(corners[3], {halfWidth, -halfHeight, 10.0f}, 1e-4f));
}

}  // namespace
