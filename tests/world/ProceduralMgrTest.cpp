#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"
#include "marches/ProceduralMonster.h"
#include "platform/engine/math/AnimationCurve.h"
#include "world/ProceduralMgrFixture.h"

namespace {

using orvessa::ProceduralMonster;
using streaming_test::ProceduralMgrFixture;

class ProceduralMgrTest : public ProceduralMgrFixture {
 protected:
  ~ProceduralMgrTest() override {
    ProceduralMonster::currentLodGrade = 0;
    orvessa::ZoomCurveDefine::ResetStatics();
  }
};

TEST_F(ProceduralMgrTest, TheMonstersDetailGradeFollowsTheirZoomCurveAtTheSightDistance) {
  ProceduralMonster::currentLodGrade = 9;
  log_.Clear();
  streaming_->UpdateSightDistance();
  EXPECT_TRUE(log_.Contains("Need one ZoomCurveDefine component instance."));
  EXPECT_EQ(ProceduralMonster::currentLodGrade, 9) << "without the curves the grade stays";

  engine::SceneObject::Create("Curves")->AddComponent<orvessa::ZoomCurveDefine>();
  const auto curve = orvessa::ZoomCurveDefine::Get(
      static_cast<int32_t>(orvessa::ZoomCurveType::TroopUnitNumShowGrade));
  ASSERT_NE(curve, nullptr);
  curve->AddKey(0.0f, 0.0f);
  curve->AddKey(1000.0f, 1000.0f);
  struct Case {
    float distance;
  };
  for (const Case& c : {Case{40.0f}, Case{200.0f}}) {
    orvessa::CameraManager::ChangeCameraDistance(c.distance);
    StepFrames(3);
    const float distance = sight_->CurrentDistance();
    EXPECT_EQ(ProceduralMonster::currentLodGrade, static_cast<int32_t>(curve->Evaluate(distance)))
        << "the distance listener at " << distance;
  }
}

TEST_F(ProceduralMgrTest, PreloadingReportsMissingTileReferencesInsideTheMapOnce) {
  struct Case {
    float x, z;
    int missing;
    const char* first;
  };
  const Case cases[] = {
      {Centre(5), Centre(5), 9, "Load MapTileRef failed, x=4, z=4"},
      {Centre(0), Centre(0), 4, "Load MapTileRef failed, x=0, z=0"},
  };
  for (const Case& c : cases) {
    // Once per component: a fresh manager each time.
    auto* mgr = engine::SceneObject::Create("Preload")->AddComponent<orvessa::ProceduralMgr>();
    log_.Clear();
    mgr->PreloadStartTiles({c.x, 0.0f, c.z});
    EXPECT_EQ(log_.Errors().size(), static_cast<size_t>(c.missing)) << c.first;
    EXPECT_TRUE(log_.Contains(c.first));
    log_.Clear();
    mgr->PreloadStartTiles({c.x, 0.0f, c.z});
    EXPECT_TRUE(log_.Errors().empty()) << "later calls do nothing";
  }
}

TEST_F(ProceduralMgrTest, WithoutCitiesTheFocusStaysEmptyAndTheLockedListenerOnlyForwards) {
  Unlock();
  streaming_->ResetFocusCity();
  EXPECT_EQ(streaming_->FoucusCityID(), -1);
  streaming_->EnableViewUpdate(false);
  streaming_->UpdateViewPosition(engine::Vector2(Centre(6), Centre(6)));
  EXPECT_EQ(streaming_->FoucusCityID(), -1);
  const auto results = Run(R"(
    local mgr = ProceduralMgr.Instance
    mgr:UpdateViewPosition(990, 990)
    mgr:UpdateForest({x = 990, y = 0, z = 990}, 6)
    mgr:UpdateForest({{x = 5, y = 5, circles = {{x = 990, y = 0, z = 990, w = 6}}}})
    mgr:ShowGroundTileDetail()
    mgr:PrintTitleState()
    return mgr.FoucusCityID
  )");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].AsInteger(), -1);
  EXPECT_TRUE(log_.Contains("TileDetail tileReqeust:"));
}

}  // namespace
