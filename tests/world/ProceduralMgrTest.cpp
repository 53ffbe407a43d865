#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "world/ProceduralMgr.h"

namespace {

using orvessa::CameraManager;
using orvessa::ProceduralMgr;
using orvessa::SightManager;

// Streaming over a rig whose pivot the test moves: the zoom-level manager's view centre reaches
// the streaming manager, which reports each new 45-unit view tile.
class ProceduralMgrTest : public orvessa_testing::ScriptFixture {
 protected:
  ProceduralMgrTest() {
    toolkit_camera_test::MakePivotRig();
    engine::SceneObject* world = engine::SceneObject::Create("World");
    sight_ = world->AddComponent<SightManager>();
    streaming_ = world->AddComponent<ProceduralMgr>();
    Step();
    CameraManager::ChangeCameraDistance(20.0f);
    StepFrames(60);
    sight_->OnPositionChangedC().Add([this] { ++reports_; });
  }
  ~ProceduralMgrTest() override {
    SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }
  void MovePivot(float x, float z) {
    CameraManager::Instance()->MoveController()->SetIdealPos({x, 0.0f, z}, false);
    StepFrames(2);
  }

  SightManager* sight_ = nullptr;
  ProceduralMgr* streaming_ = nullptr;
  int reports_ = 0;
};

TEST_F(ProceduralMgrTest, ViewTilesAreReportedOnlyWhileTheViewUpdateIsUnlocked) {
  EXPECT_EQ(ProceduralMgr::Instance(), streaming_);
  MovePivot(100.0f, 0.0f);
  EXPECT_EQ(reports_, 1);
  MovePivot(110.0f, 0.0f);
  EXPECT_EQ(reports_, 1) << "still the same 45-unit tile";
  Run("ProceduralMgr.Instance:EnableViewUpdate(false)");
  MovePivot(300.0f, 0.0f);
  EXPECT_EQ(reports_, 1);
  Run("ProceduralMgr.Instance:EnableViewUpdate(true) ProceduralMgr.Instance:UpdateViewForce()");
  EXPECT_EQ(reports_, 2) << "the forced update takes the view centre now";
  // Forgetting the centre makes the same tile new again.
  Run("ProceduralMgr.Instance:RefreshCenterPos() ProceduralMgr.Instance:UpdateViewForce()");
  EXPECT_EQ(reports_, 3);
}

}  // namespace
