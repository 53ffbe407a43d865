#include <string>

#include <gtest/gtest.h>

#include <cmath>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraRigScene.h"
#include "camera/KECameraFollow.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"

namespace {

using engine::Vector3;
using orvessa::KECameraFollow;

class KECameraFollowTest : public orvessa_testing::ScriptFixture {
 protected:
  KECameraFollowTest() {
    orvessa::app::RegisterSubsystems();
    engine::Time::SetFixedDeltaTime(0.25f);
  }

  // Steps frames until `count` more fixed steps have run.
  void FixedSteps(int count) {
    for (int i = 0; i < count; ++i) {
      const int before = stepsSeen_;
      while (stepsSeen_ == before) {
        Step();
        stepsSeen_ = static_cast<int>(std::lround(engine::Time::FixedTime() / 0.25f));
      }
    }
  }

  int stepsSeen_ = 0;
};

// The tween runs in fixed steps at `speed` progress per second: (10, 5) -> (20, 15) at speed 1
// is halfway after two steps of 0.25 s and done after four, with one callback holding the
// component, and it stops there.
TEST_F(KECameraFollowTest, DoMoveToAdvancesByFixedSteps) {
  Run(R"(
    cam = SceneObject.New('FollowCam')
    follow = KECameraFollow.New(cam)
    calls, arg = 0, nil
    follow:DoMoveTo(Vector2.New(10, 5), Vector2.New(20, 15), 1,
                    function(c) calls = calls + 1; arg = c end)
  )");
  auto* follow = engine::SceneObject::Find("FollowCam")->GetComponent<KECameraFollow>();
  ASSERT_NE(follow, nullptr);
  EXPECT_FLOAT_EQ(follow->distance, 10.0f);
  EXPECT_FLOAT_EQ(follow->height, 5.0f);
  stepsSeen_ = static_cast<int>(std::lround(engine::Time::FixedTime() / 0.25f));
  FixedSteps(2);
  EXPECT_FLOAT_EQ(follow->distance, 15.0f);
  EXPECT_FLOAT_EQ(follow->height, 10.0f);
  EXPECT_EQ(Run("return calls").at(0).AsInteger(), 0);
  FixedSteps(2);
  EXPECT_FLOAT_EQ(follow->distance, 20.0f);
  EXPECT_FLOAT_EQ(follow->height, 15.0f);
  EXPECT_FALSE(follow->isTweening);
  EXPECT_TRUE(Run("return calls == 1 and arg == follow").at(0).AsBool());
  FixedSteps(2);
  EXPECT_FLOAT_EQ(follow->distance, 20.0f);
  EXPECT_EQ(Run("return calls").at(0).AsInteger(), 1);
}

// A callback that is not a function is handed on and ignored; the tween still ends.
TEST_F(KECameraFollowTest, NonFunctionCallbackIsIgnored) {
  Run(R"(
    follow = KECameraFollow.New(SceneObject.New('FollowCam'))
    follow:DoMoveTo(Vector2.New(0, 0), Vector2.New(4, 8), 4, 'not a function')
  )");
  stepsSeen_ = static_cast<int>(std::lround(engine::Time::FixedTime() / 0.25f));
  FixedSteps(1);
  EXPECT_TRUE(Run("return follow.isTweening == false and follow.distance == 4").at(0).AsBool());
  EXPECT_TRUE(reports_.empty());
}

// A speed that is not positive would never finish (or run backwards without end): refused with
// a warning, and the pair and any running tween stay as they were.
TEST_F(KECameraFollowTest, NonPositiveSpeedIsRefused) {
  Run(R"(
    follow = KECameraFollow.New(SceneObject.New('FollowCam'))
    follow:DoMoveTo(Vector2.New(10, 5), Vector2.New(20, 15), 1, nil)
  )");
  for (const char* speed : {"0", "-1", "0/0"}) {
    Run(std::string("follow:DoMoveTo(Vector2.New(50, 50), Vector2.New(60, 60), ") + speed +
        ", nil)");
  }
  EXPECT_EQ(log_.CountContaining("speed must be a positive number"), 3);
  EXPECT_TRUE(
      Run("return follow.distance == 10 and follow.height == 5 and follow.speed4Tween == 1 and "
          "follow.isTweening")
          .at(0)
          .AsBool());
}

struct PlacementCase {
  bool canRotate;
  float targetYaw;
  Vector3 expected;
};

class KECameraFollowPlacementTest : public KECameraFollowTest,
                                    public ::testing::WithParamInterface<PlacementCase> {};

// Without rotation the camera sits at (target.x, height, target.z - distance) plus the offset
// and keeps its own rotation; with it, it trails behind the target's yaw and looks at it.
TEST_P(KECameraFollowPlacementTest, ResetPlacesTheCamera) {
  const PlacementCase c = GetParam();
  engine::SceneObject* target = Make("Target");
  target->GetTransform()->SetPosition({3.0f, 2.0f, 7.0f});
  target->GetTransform()->SetEulerAngles({0.0f, c.targetYaw, 0.0f});
  engine::SceneObject* cam = Make("Cam");
  cam->GetTransform()->SetEulerAngles({10.0f, 20.0f, 0.0f});
  auto* follow = cam->AddComponent<KECameraFollow>();
  follow->target = engine::Ref<engine::Transform>(target->GetTransform());
  follow->isCanRotate = c.canRotate;
  follow->offset = {0.0f, 1.0f, 0.0f};
  follow->ResetCameraPosition();
  const Vector3 at = cam->GetTransform()->Position();
  EXPECT_NEAR(at.x, c.expected.x, 1e-3);
  EXPECT_NEAR(at.y, c.expected.y, 1e-3);
  EXPECT_NEAR(at.z, c.expected.z, 1e-3);
  const Vector3 euler = cam->GetTransform()->EulerAngles();
  if (c.canRotate) {
    const Vector3 forward = cam->GetTransform()->Forward();
    const Vector3 toTarget = (target->GetTransform()->Position() - at).Normalized();
    EXPECT_NEAR(Vector3::Dot(forward, toTarget), 1.0f, 1e-4);
  } else {
    EXPECT_NEAR(euler.x, 10.0f, 1e-3);
    EXPECT_NEAR(euler.y, 20.0f, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, KECameraFollowPlacementTest,
                         ::testing::Values(
                             // height 2 + 5, plus offset 1; z 7 - 10.
                             PlacementCase{false, 90.0f, {3.0f, 8.0f, -3.0f}},
                             // yaw 0: 10 behind along -z.
                             PlacementCase{true, 0.0f, {3.0f, 8.0f, -3.0f}},
                             // yaw 90: 10 behind along -x.
                             PlacementCase{true, 90.0f, {-7.0f, 8.0f, 7.0f}}));

// The late tick does nothing while paused or without a target, and glides otherwise.
TEST_F(KECameraFollowTest, LateTickGlidesUnlessPausedOrWithoutTarget) {
  engine::SceneObject* target = Make("Target");
  engine::SceneObject* cam = Make("Cam");
  auto* follow = cam->AddComponent<KECameraFollow>();
  Step();
  EXPECT_EQ(cam->GetTransform()->Position(), Vector3());
  follow->target = engine::Ref<engine::Transform>(target->GetTransform());
  follow->SetIsPuased(true);
  Step();
  EXPECT_EQ(cam->GetTransform()->Position(), Vector3());
  follow->SetIsPuased(false);
  Step();
  const float y = cam->GetTransform()->Position().y;
  // One frame of height damping 2 toward 5: a small step up, not the whole way.
  EXPECT_GT(y, 0.0f);
  EXPECT_LT(y, 1.0f);
}

// The rig's follow mode enables the follow camera (and only it), moves and turns the target,
// takes distance and height, and places the camera at once; panel mode hands back.
TEST_F(KECameraFollowTest, RigFollowModeDrivesTheFollowCamera) {
  engine::SceneObject* rig = camera_test::InstantiateText("FollowRig", R"({"format": 1,
    "root": {"name": "FollowRig",
      "components": [{"type": "CameraManager",
        "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
      "children": [
        {"name": "Target"},
        {"name": "Main", "components": [{"type": "Camera"}, {"type": "CameraMoveXY"},
          {"type": "CameraZoom"},
          {"type": "KECameraFollow", "fields": {"isCanRotate": false,
            "target": {"ref": "Target", "component": "Transform"}}}]}]}})");
  ASSERT_NE(rig, nullptr);
  engine::Transform* main = rig->GetTransform()->Find("Main");
  engine::Transform* target = rig->GetTransform()->Find("Target");
  auto* follow = main->GetComponent<KECameraFollow>();
  ASSERT_NE(follow, nullptr);
  EXPECT_FALSE(follow->IsEnabled());
  Run(R"(
    CameraManager.ChangeControlMode(1, Vector3.New(4, 0, 6), Vector3.New(90, 12, 30))
  )");
  EXPECT_TRUE(follow->IsEnabled());
  EXPECT_FALSE(main->GetComponent<orvessa::CameraMoveXY>()->IsEnabled());
  EXPECT_EQ(follow->TargetPosition(), Vector3(4.0f, 0.0f, 6.0f));
  EXPECT_NEAR(target->LocalEulerAngles().y, 90.0f, 1e-3);
  EXPECT_FLOAT_EQ(follow->distance, 12.0f);
  EXPECT_FLOAT_EQ(follow->height, 30.0f);
  const Vector3 at = main->Position();
  EXPECT_NEAR(at.x, 4.0f, 1e-3);
  EXPECT_NEAR(at.y, 30.0f, 1e-3);
  EXPECT_NEAR(at.z, -6.0f, 1e-3);
  Run("CameraManager.ActiveFollowControll(false)");
  EXPECT_FALSE(follow->IsEnabled());
  Run("CameraManager.ChangeControlMode(0, Vector3.New(0, 50, 0), Vector3.New(60, 0, 100))");
  EXPECT_FALSE(follow->IsEnabled());
  EXPECT_TRUE(main->GetComponent<orvessa::CameraMoveXY>()->IsEnabled());
}

}  // namespace
