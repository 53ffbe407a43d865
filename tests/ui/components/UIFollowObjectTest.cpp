#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UIFollowRevisable.h"

namespace orvessa_testing {
namespace {

using engine::Camera;
using engine::SceneObject;
using engine::Vector3;
using orvessa::UIFollowObject;
using orvessa::UIFollowRevisable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kParkX = 2.0F * 1280.0F;

// Two orthographic cameras at the origin looking down +z over a 1280 x 720 screen, so that every
// projection is exact: the world camera "WorldEye" sees x and y from -8 to 8 (viewport
// ((x / 8 + 1) / 2, (y / 8 + 1) / 2, z)), the interface camera "UiEye" (tagged "UIBaseCamera")
// spans -512 to 512, so a world point (x, y) on screen lands at (64 x, 64 y) on the interface.
// The element "Hud" carries the follower and two children: "Plain" and "Revisable" (with a
// UIFollowRevisable).
class UIFollowObjectTest : public ScriptFixture {
 protected:
  UIFollowObjectTest() {
    engine::Screen::Configure({});
    world_ = MakeCamera("WorldEye", 8.0F, "Untagged");
    ui_ = MakeCamera("UiEye", 512.0F, "UIBaseCamera");
  }
  ~UIFollowObjectTest() override {
    engine::Screen::Reset();
    orvessa::SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }

  static Camera* MakeCamera(const std::string& name, float halfHeight, const std::string& tag) {
    SceneObject* eye = SceneObject::Create(name);
    eye->SetTag(tag);
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(halfHeight);
    camera->SetAspect(1.0F);
    return camera;
  }

  // A follower on a new "Hud" with the two children, following `point` with both cameras set.
  UIFollowObject* MakeFollower(const Vector3& point, bool withCameras = true) {
    hud_ = SceneObject::Create("Hud");
    plain_ = SceneObject::Create("Plain");
    plain_->GetTransform()->SetParent(hud_->GetTransform(), false);
    SceneObject* revisableObject = SceneObject::Create("Revisable");
    revisableObject->GetTransform()->SetParent(hud_->GetTransform(), false);
    revisable_ = revisableObject->AddComponent<UIFollowRevisable>();
    hud_->SetActive(false);
    auto* follower = hud_->AddComponent<UIFollowObject>();
    follower->targetPoint = point;
    if (withCameras) {
      follower->camera3D = world_;
      follower->cameraUI = ui_;
    }
    hud_->SetActive(true);
    return follower;
  }

  Vector3 Place() const { return hud_->GetTransform()->LocalPosition(); }
  bool ChildrenShown() const {
    return plain_->ActiveSelf() && revisable_->GetSceneObject()->ActiveSelf();
  }

  Camera* world_ = nullptr;
  Camera* ui_ = nullptr;
  SceneObject* hud_ = nullptr;
  SceneObject* plain_ = nullptr;
  UIFollowRevisable* revisable_ = nullptr;
};

TEST_F(UIFollowObjectTest, OnlyAPointStrictlyInsideTheViewAndInFrontIsOnScreen) {
  struct Case {
    const char* name;
    Vector3 point;
    bool onScreen;
  };
  const Case cases[] = {
      {"inside", {1, -2, 10}, true},
      {"left edge x = 0", {-8, 1, 10}, false},
      {"right edge x = 1", {8, 1, 10}, false},
      {"bottom edge y = 0", {1, -8, 10}, false},
      {"top edge y = 1", {1, 8, 10}, false},
      {"just inside the right edge", {7.9375F, 1, 10}, true},
      {"in the eye's plane z = 0", {1, 1, 0}, false},
      {"behind the camera", {1, 1, -5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIFollowObject* follower = MakeFollower(c.point);
    Step();
    EXPECT_EQ(follower->IsVisibled(), c.onScreen);
    EXPECT_EQ(ChildrenShown(), c.onScreen);
    if (c.onScreen) {
      EXPECT_EQ(Place(), Vector3(64.0F * c.point.x, 64.0F * c.point.y, 0.0F));
    } else {
      EXPECT_EQ(Place(), Vector3(kParkX, 0, 0)) << "parked two screen widths to the right";
    }
    engine::DestroyImmediate(hud_);
  }
}

TEST_F(UIFollowObjectTest, VisibilityChangesSwitchTheChildrenOnlyOnTheirEdges) {
  UIFollowObject* follower = MakeFollower({1, 1, 10});
  // On screen at the first placement: nothing is touched, so a child hidden before stays so.
  plain_->SetActive(false);
  Step();
  EXPECT_TRUE(follower->IsVisibled());
  EXPECT_FALSE(plain_->ActiveSelf());
  EXPECT_EQ(Place(), Vector3(64, 64, 0));

  // Off screen: both children hidden, the element parked and then left where it is put.
  follower->targetPoint = Vector3(20, 1, 10);
  Step();
  EXPECT_FALSE(follower->IsVisibled());
  EXPECT_FALSE(ChildrenShown());
  EXPECT_EQ(Place(), Vector3(kParkX, 0, 0));
  hud_->GetTransform()->SetLocalPosition(Vector3(5, 5, 5));
  follower->targetPoint = Vector3(30, 1, 10);
  Step();
  EXPECT_EQ(Place(), Vector3(5, 5, 5));

  // The scripts hide the revisable child meanwhile: back on screen only the plain one shows.
  revisable_->SetStateActive(false);
  follower->targetPoint = Vector3(-1, 2, 10);
  Step();
  EXPECT_TRUE(follower->IsVisibled());
  EXPECT_TRUE(plain_->ActiveSelf());
  EXPECT_FALSE(revisable_->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Place(), Vector3(-64, 128, 0));
  revisable_->SetStateActive(true);
  EXPECT_TRUE(revisable_->GetSceneObject()->ActiveSelf());

  // Without disableIfInvisible the children are left alone.
  follower->disableIfInvisible = false;
  follower->targetPoint = Vector3(1, 20, 10);
  Step();
  EXPECT_FALSE(follower->IsVisibled());
  EXPECT_TRUE(ChildrenShown());
}

TEST_F(UIFollowObjectTest, WithoutParkingAnOffScreenElementKeepsItsProjectedPlace) {
  UIFollowObject* follower = MakeFollower({12, 1, 10});
  follower->useOutRangePos = false;
  Step();
  EXPECT_FALSE(follower->IsVisibled());
  // The interface camera's point for the projection, beyond the right edge, not snapped.
  EXPECT_EQ(Place(), Vector3(768, 64, 10));
}

TEST_F(UIFollowObjectTest, AnElementScaledToNothingIsPlacedOnceThenLeftUntilItsScaleChanges) {
  UIFollowObject* follower = MakeFollower({1, 1, 10});
  hud_->GetTransform()->SetLocalScale(Vector3::Zero());
  Step();
  EXPECT_EQ(Place(), Vector3(64, 64, 0));
  follower->targetPoint = Vector3(2, 1, 10);
  StepFrames(2);
  EXPECT_EQ(Place(), Vector3(64, 64, 0));
  hud_->GetTransform()->SetLocalScale(Vector3::One());
  Step();
  EXPECT_EQ(Place(), Vector3(128, 64, 0));
}

TEST_F(UIFollowObjectTest, ADestroyedTargetLeavesThePointOrNothingToFollow) {
  UIFollowObject* follower = MakeFollower({1, 1, 10});
  SceneObject* tower = SceneObject::Create("Tower");
  tower->GetTransform()->SetPosition(Vector3(-2, 3, 10));
  follower->target = tower->GetTransform();
  follower->SetOffset(Vector3(0, 1, 0));
  Step();
  EXPECT_EQ(Place(), Vector3(-128, 256, 0)) << "the target wins over the point";
  engine::DestroyImmediate(tower);
  Step();
  EXPECT_EQ(Place(), Vector3(64, 128, 0)) << "the point again, with the offset";

  // With neither a target nor a point the element stays where it is.
  follower->targetPoint = Vector3::Zero();
  hud_->GetTransform()->SetLocalPosition(Vector3(3, 3, 3));
  Step();
  EXPECT_EQ(Place(), Vector3(3, 3, 3));
}

TEST_F(UIFollowObjectTest, SnappedPlacesRoundHalvesToTheEvenNeighbour) {
  // The expected values are Python's round() of each interface coordinate.
  struct Case {
    float interface;
    float rounded;
  };
  UIFollowObject* follower = MakeFollower({1, 1, 10});
  for (const Case& c :
       {Case{2.5F, 2.0F}, Case{3.5F, 4.0F}, Case{-2.5F, -2.0F}, Case{2.75F, 3.0F}}) {
    follower->targetPoint = Vector3(c.interface / 64.0F, c.interface / 64.0F, 10.0F);
    Step();
    EXPECT_EQ(Place(), Vector3(c.rounded, c.rounded, 0.0F)) << c.interface;
  }
}

TEST_F(UIFollowObjectTest, APulsedFollowerStopsAfterItsFirstPlacementOnScreen) {
  UIFollowObject* follower = MakeFollower({20, 1, 10});
  follower->pulse = true;
  StepFrames(2);
  EXPECT_TRUE(follower->IsEnabled()) << "off screen it keeps trying";
  follower->targetPoint = Vector3(1, 1, 10);
  Step();
  EXPECT_FALSE(follower->IsEnabled());
  EXPECT_EQ(Place(), Vector3(64, 64, 0));
  follower->targetPoint = Vector3(2, 2, 10);
  Step();
  EXPECT_EQ(Place(), Vector3(64, 64, 0)) << "frozen";

  // PulseUpdate places a disabled follower once and leaves it disabled.
  follower->PulseUpdate();
  EXPECT_EQ(Place(), Vector3(128, 128, 0));
  EXPECT_FALSE(follower->IsEnabled());
}

TEST_F(UIFollowObjectTest, DefaultCamerasAndTheirWarnings) {
  // No interface camera tagged and active, no "MainCamera" tag, no camera manager.
  ui_->GetSceneObject()->SetActive(false);
  UIFollowObject* follower = MakeFollower({1, 1, 10}, false);
  Step();
  EXPECT_THAT(log_.Warnings(), ElementsAre("Not found MainCamera Tag!\n"));
  EXPECT_EQ(Place(), Vector3::Zero()) << "without cameras nothing is placed";
  EXPECT_TRUE(follower->IsVisibled());

  // A tagged object without a camera.
  log_.Clear();
  SceneObject::Create("Eye")->SetTag("MainCamera");
  hud_->SetActive(false);
  hud_->SetActive(true);
  Step();
  EXPECT_THAT(log_.Warnings(), ElementsAre("Not found MainCamera!"));
  EXPECT_EQ(Place(), Vector3::Zero());

  // The tagged cameras found at the next enable.
  log_.Clear();
  engine::DestroyImmediate(SceneObject::Find("Eye"));
  world_->GetSceneObject()->SetTag("MainCamera");
  ui_->GetSceneObject()->SetActive(true);
  hud_->SetActive(false);
  hud_->SetActive(true);
  Step();
  EXPECT_THAT(log_.Warnings(), IsEmpty());
  EXPECT_EQ(Place(), Vector3(64, 64, 0));
  EXPECT_EQ(follower->camera3D.Get(), world_);
  EXPECT_EQ(follower->cameraUI.Get(), ui_);

  // SetCamera with one camera missing stops the placements.
  follower->SetCamera(world_, nullptr);
  follower->targetPoint = Vector3(2, 2, 10);
  Step();
  EXPECT_EQ(Place(), Vector3(64, 64, 0));
}

TEST_F(UIFollowObjectTest, TheCameraIsNudgedOnceInItsLife) {
  // The rig and the input dispatcher the scripted camera moves need.
  toolkit_camera_test::MakePivotRig();
  toolkit_camera_test::MakeInputDispatcher();
  SceneObject::Create("World")->AddComponent<orvessa::SightManager>();
  Step();
  const auto pivot = [] {
    return orvessa::CameraManager::Instance()->MoveController()->IdealPos();
  };
  const Vector3 start = pivot();

  // Viewport (0.9375, 0.3125) is clamped to (0.8, 0.4): d = (-2.2, 1.4, 0) in world units, and
  // the rig moves by -d.x and -d.z only.
  UIFollowObject* follower = MakeFollower({7, -3, 10});
  follower->adjustCarema = true;
  follower->SetOffset(Vector3(0, 50, 0));  // the nudge looks at the point without the offset
  StepFrames(10);
  Vector3 moved = pivot();
  EXPECT_NEAR(moved.x - start.x, 2.2F, 1e-4F);
  EXPECT_NEAR(moved.y - start.y, 0.0F, 1e-4F);
  EXPECT_NEAR(moved.z - start.z, 0.0F, 1e-4F);

  // Never again, not even after another enable.
  follower->targetPoint = Vector3(-7, 3, 10);
  hud_->SetActive(false);
  hud_->SetActive(true);
  StepFrames(10);
  EXPECT_EQ(pivot(), moved);

  // A point already in the central box moves nothing.
  UIFollowObject* centred = MakeFollower({1, 0, 10});
  centred->adjustCarema = true;
  StepFrames(10);
  EXPECT_EQ(pivot(), moved);
}

TEST_F(UIFollowObjectTest, ScriptsReachTheFollowerAndItsRevisableChild) {
  UIFollowObject* follower = MakeFollower({1, 1, 10});
  state_.SetGlobal("hud", lua::Value(hud_));
  state_.SetGlobal("eye", lua::Value(world_));
  Run(R"(
    f = hud:GetComponent('UIFollowObject')
    f.Offset = {x = 1, y = 0, z = 0}
    f.useOutRangePos = false
    f:SetCamera(eye, nil)
  )");
  EXPECT_EQ(follower->Offset(), Vector3(1, 0, 0));
  EXPECT_FALSE(follower->useOutRangePos);
  EXPECT_EQ(follower->cameraUI.Get(), nullptr);
  EXPECT_EQ(Run("return f.IsVisibled, f.pulse, f.disableIfInvisible"),
            (std::vector<lua::Value>{true, false, true}));
  state_.SetGlobal("child", lua::Value(revisable_->GetSceneObject()));
  Run("r = child:GetComponent('UIFollowRevisable') r:SetViewActive(false)");
  EXPECT_FALSE(revisable_->GetSceneObject()->ActiveSelf());
  Run("r:SetViewActive(true) r:UpdateActive()");
  EXPECT_TRUE(revisable_->GetSceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace orvessa_testing
