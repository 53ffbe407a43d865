#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/GuideBuilding.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::GuideBuilding;

constexpr int kGuideLayer = 9;

bool BuildingNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  return Vector3::Distance(a, b) < tolerance;
}

// The world guide in a world scene with the camera rig (its main camera tagged "MainCamera",
// looking down at 60 degrees) and the input dispatcher the camera moves pause. The guide sits
// on "Guide" with the marker "Marker" and the unlock objects "Cloud" and "Hero" (with a child
// "Crest"); the building "Tower" stands at (40, 0, 30) turned 30 degrees. Layer 9 is "GUIDE".
class GuideBuildingTest : public ScriptFixture {
 protected:
  GuideBuildingTest() {
    engine::LayerMask::SetLayerName(kGuideLayer, "GUIDE");
    toolkit_camera_test::MakePivotRig();
    toolkit_camera_test::MakeInputDispatcher();
    SceneObject::Create("World")->AddComponent<orvessa::SightManager>();
    marker_ = Make("Marker");
    marker_->SetActive(false);
    cloud_ = Make("Cloud");
    hero_ = Make("Hero");
    crest_ = Make("Crest", hero_);
    tower_ = Make("Tower");
    tower_->GetTransform()->SetPosition(Vector3(40, 0, 30));
    tower_->GetTransform()->SetEulerAngles(Vector3(0, 30, 0));
    guide_ = Make("Guide")->AddComponent<GuideBuilding>();
    guide_->effect = engine::Ref<SceneObject>(marker_);
    guide_->unlockCloud = engine::Ref<SceneObject>(cloud_);
    guide_->unlockHero = engine::Ref<SceneObject>(hero_);
    Step();
  }
  ~GuideBuildingTest() override {
    engine::LayerMask::Reset();
    orvessa::SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }

  SceneObject* marker_ = nullptr;
  SceneObject* cloud_ = nullptr;
  SceneObject* hero_ = nullptr;
  SceneObject* crest_ = nullptr;
  SceneObject* tower_ = nullptr;
  GuideBuilding* guide_ = nullptr;
};

TEST_F(GuideBuildingTest,
       WithoutAFocusTheMarkerStandsOverTheBuildingAtOnceAndTheUnlocksShowAndHide) {
  EXPECT_FALSE(cloud_->ActiveSelf());
  EXPECT_FALSE(hero_->ActiveSelf());
  EXPECT_TRUE(Run("return GuideBuilding.GetInstance() == Guide:GetComponent('GuideBuilding') "
                  "and GuideBuilding.instance == GuideBuilding.GetInstance()")[0]
                  .AsBool());

  Run("local guide = GuideBuilding.GetInstance() guide:StartGuide(Tower.Transform, nil, 2, 15) "
      "guide:GuideUnlockCloud() guide:GuideUnlockHero()");
  EXPECT_TRUE(marker_->ActiveSelf());
  EXPECT_TRUE(BuildingNear(marker_->GetTransform()->Position(), Vector3(40, 15, 30)));
  EXPECT_TRUE(BuildingNear(marker_->GetTransform()->EulerAngles(), Vector3(0, 30, 0)));
  EXPECT_TRUE(BuildingNear(marker_->GetTransform()->LocalScale(), Vector3(2, 2, 2)));
  EXPECT_TRUE(cloud_->ActiveSelf());
  EXPECT_TRUE(hero_->ActiveSelf());
  EXPECT_EQ(hero_->GetLayer(), kGuideLayer);
  EXPECT_EQ(crest_->GetLayer(), kGuideLayer);
  EXPECT_EQ(cloud_->GetLayer(), 0);

  Run("GuideBuilding.GetInstance():StopGuide()");
  EXPECT_FALSE(marker_->ActiveSelf());
  EXPECT_FALSE(cloud_->ActiveSelf());
  EXPECT_FALSE(hero_->ActiveSelf());

  engine::Destroy(guide_->GetSceneObject());
  Step();
  EXPECT_TRUE(Run("return GuideBuilding.GetInstance() == nil")[0].AsBool());
}

TEST_F(GuideBuildingTest, WithAFocusTheCameraMovesToTheFocusAtItsHeightAndThenPlacesTheMarker) {
  engine::Transform* eye = orvessa::CameraManager::main()->GetTransform();
  StepFrames(100);  // the rig settles
  const float height = eye->Position().y;
  const Vector3 forward = eye->Forward();
  SceneObject* focus = Make("Focus");
  focus->GetTransform()->SetPosition(Vector3(45, 2, 60));
  Run("GuideBuilding.GetInstance():StartGuide(Tower.Transform, Focus.Transform, 1, 4)");
  Step();
  EXPECT_FALSE(marker_->ActiveSelf()) << "the marker waits for the camera";
  ASSERT_TRUE(StepUntil([this] { return marker_->ActiveSelf(); }));
  EXPECT_TRUE(BuildingNear(marker_->GetTransform()->Position(), Vector3(40, 4, 30)));
  // The move's target, where the pivot now stands, is at the camera's former height on the line
  // of the camera's view axis through the focus.
  const Vector3 target = orvessa::CameraManager::Instance()->MoveController()->IdealPos();
  EXPECT_NEAR(target.y, height, 1e-2f);
  const Vector3 toFocus = focus->GetTransform()->Position() - target;
  EXPECT_LT(Vector3::Cross(toFocus.Normalized(), forward).Magnitude(), 1e-3f);
}

}  // namespace
}  // namespace orvessa_testing
