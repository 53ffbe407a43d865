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

// The focused area a view move reports follows the zoom: at level 0 with a sight distance of at
// most 10 the nearest object in view (the own city, in the middle of the camera's ground
// rectangle; "CityCheckDist" keeps it in focus at that distance from the view centre) with area
// -1 and kind Element; otherwise below level 4 the control area, kind Region; at levels 4 and 5
// the server block, kind Server.
TEST_F(ProceduralMgrTest, TheFocusedAreaOfAViewMoveFollowsTheZoom) {
  Unlock();
  const auto viewAt = [this](float distance) {
    orvessa::CameraManager::ChangeCameraDistance(distance);
    StepFrames(60);
    // How far ahead of the pivot the view centre lies depends on the zoom: measured again.
    for (int i = 0; i < 3; ++i) {
      MoveView(Centre(5), Centre(5));
      viewAhead_ += sight_->GetViewCenter().y - Centre(5);
    }
    MoveView(Centre(5), Centre(5));
  };
  viewAt(8.0f);
  const engine::Vector4 rect = orvessa::CameraManager::Instance()->GetCameraRect();
  const orvessa::MapCoord city =
      orvessa::World::Pos2Coord((rect.x + rect.z) / 2.0f, (rect.y + rect.w) / 2.0f);
  Run(R"(
    function printd() end
    focus = {}
    World.SetConfig({CityCheckDist = 100, OnFocusAreaChanged = function(object, area, kind)
      focus[#focus + 1] = {name = object and object.name or "nil", area = area, kind = kind}
    end})
    World.SetHotCityID(1)
    World.AddCity(1, {info = {x = )" +
      std::to_string(city.x) + ", y = " + std::to_string(city.y) + R"(}}, {name = "own city"})
  )");
  struct Case {
    float distance;
    int lod;
    const char* name;
    int64_t area;
    int64_t kind;
  };
  const Case cases[] = {
      {20.0f, 0, "nil", -1, 2},
      {8.0f, 0, "own city", -1, 1},
      {1000.0f, 4, "nil", 0, 3},
      {200.0f, 2, "nil", -1, 2},
  };
  for (const Case& c : cases) {
    Run("focus = {}");
    viewAt(c.distance);
    ASSERT_EQ(sight_->CurrentLod(), c.lod) << c.distance;
    // The view moves of the zoom reported the focus; the last report is the one in force.
    const auto last = Run("local f = focus[#focus] or {} return f.name, f.area, f.kind, #focus");
    ASSERT_EQ(last.size(), 4u);
    EXPECT_GE(last[3].AsInteger(), 1) << "reported at distance " << c.distance;
    EXPECT_EQ(last[0].AsString(), c.name) << c.distance;
    if (c.kind != 2) {
      EXPECT_EQ(last[1].AsInteger(), c.area) << c.distance;
    }
    EXPECT_EQ(last[2].AsInteger(), c.kind) << c.distance;
  }
  // The listener and the city's table go with the world, before the state's reference check.
  orvessa::World::ResetStatics();
}

}  // namespace
