/*
 * Calls KEGUITools' camera settings and queries from Lua and compares the answers with the C++
 * managers and their class-wide tables. Tests that need a live camera call MakeScene first; the
 * others run without managers and check fallback values or static data. Many settings land in
 * statics shared by the whole process, so CameraStateReset clears or restores them around each
 * test. A setting goes in through a script and is then read back from C++, or from Lua where the
 * returned table itself matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "camera/CameraBounceHelper.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraZoom.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "camera/ToolkitCameraScene.h"
#include "camera/ZoomCurveDefine.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsMgr.h"
#include "overlays/LodScale.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Rect.h"
#include "support/LogCapture.h"
#include "world/World.h"

namespace orvessa_testing {
namespace {

using engine::Keyframe;
using engine::Vector3;
using orvessa::CameraBounceHelper;
using orvessa::CameraManager;
using orvessa::CameraMoveXY;
using orvessa::SightManager;
using orvessa::ZoomCurveDefine;
using ::testing::ElementsAre;

// The class-wide zoom table, curve cache and default ranges back to their start-up values.
struct CameraStateReset {
  // The member initialisers below run before this body, so the three ranges are saved as they were
  // when the test began.
  CameraStateReset() { Reset(); }
  // The default ranges are put back by hand from the saved copies, because the tests overwrite
  // them through scripts.
  ~CameraStateReset() {
    Reset();
    CameraMoveXY::DefalutMoveArea = moveArea;
    CameraBounceHelper::DefalutDistFovBounce = distFov;
    CameraBounceHelper::DefalutPanBounce = pan;
  }
  static void Reset() {
    SightManager::ResetStatics();
    ZoomCurveDefine::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }
  engine::Rect moveArea = CameraMoveXY::DefalutMoveArea;
  engine::Rect distFov = CameraBounceHelper::DefalutDistFovBounce;
  engine::Rect pan = CameraBounceHelper::DefalutPanBounce;
};

// Scripts call the camera family's settings, queries and zoom data in a real state; "printd"
// records the scripts' log.
class KEGUIToolsCamera : public ScriptFixture {
 protected:
  KEGUIToolsCamera() {
    Run(R"(
      said = {}
      function printd(text) said[#said + 1] = text end
    )");
  }

  // The rig (main camera looking down at 60 degrees), the world scene's managers and a curve
  // registry, after their first frame.
  void MakeScene() {
    // An ASSERT in here returns from MakeScene alone, not from the calling test, and it needs this
    // method to return void.
    rig_ = toolkit_camera_test::MakePivotRig();
    ASSERT_NE(rig_, nullptr);
    ASSERT_NE(camera_test::MakeSightWorld(), nullptr);
    engine::SceneObject::Create("Curves")->AddComponent<ZoomCurveDefine>();
    // The singletons are checked after this first frame, once the new components have had their
    // start.
    Step();
    ASSERT_NE(SightManager::Instance(), nullptr);
    ASSERT_NE(CameraManager::Instance(), nullptr);
  }

  std::vector<std::string> Said() { return testing_support::TakeComplaints(state_); }

  // Declared first, so the statics are reset before any other member or the constructor body runs,
  // and restored after the log capture is gone.
  CameraStateReset reset_;
  engine::SceneObject* rig_ = nullptr;
  testing_support::LogCapture log_;
};

// No MakeScene here, so each query has to answer by itself. GetCameraInfo returns true even for
// nil, and it leaves the table it is given empty.
TEST_F(KEGUIToolsCamera, QueriesWithoutTheirManagersAnswerTheirStatedValues) {
  Run(R"(
    lod, distance = KEGUITools.GetLod(), KEGUITools.GetDistance()
    pos = KEGUITools.GetCameraPos()
    info = {}
    answered = KEGUITools.GetCameraInfo(info)
    answeredNil = KEGUITools.GetCameraInfo(nil)
    inSight = KEGUITools.IsInSight({x = 0, y = 0}, 0)
  )");
  EXPECT_EQ(Global("lod").AsInteger(), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(Global("distance").AsNumber()), 21.0f);
  EXPECT_EQ(Run("return pos.x + pos.y + pos.z")[0].AsNumber(), 0.0);
  EXPECT_TRUE(Global("answered").AsBool());
  EXPECT_TRUE(Global("answeredNil").AsBool());
  // In Lua, next returns nil for an empty table, so this proves that no field was written.
  EXPECT_TRUE(Run("return next(info) == nil")[0].AsBool());
  EXPECT_FALSE(Global("inSight").AsBool());
}

TEST_F(KEGUIToolsCamera, CameraInfoAndCentreCoordinatesFollowTheRig) {
  MakeScene();
  // Map coordinates are world units times 1000 / 6, and world z becomes map y: x 60 gives 10000
  // and z -6 gives -1000.
  CameraManager::Instance()->MoveController()->SetIdealPos(Vector3(60.0f, 0.0f, -6.0f));
  Run(R"(
    info = {}
    KEGUITools.GetCameraInfo(info)
    centre = KEGUITools.GetCenterCoord()
    absolute = KEGUITools.GetCenterCoordAbsolute()
  )");
  EXPECT_FLOAT_EQ(static_cast<float>(Run("return info.FOV")[0].AsNumber()), 25.0f);
  EXPECT_NEAR(Run("return info.CameraRot.x")[0].AsNumber(), 60.0, 1e-3);
  // Looking down at 60 degrees leaves cos 60 = 0.5 of the forward vector along z.
  EXPECT_NEAR(Run("return info.Forward.z")[0].AsNumber(), 0.5, 1e-5);
  EXPECT_EQ(Run("return centre.x")[0].AsInteger(), 10000);
  EXPECT_EQ(Run("return centre.y")[0].AsInteger(), -1000);
  EXPECT_EQ(Run("return absolute.x")[0].AsInteger(), 10000);
}

// The view's edge on the ground, from the rig: a point 5 units inside it.
TEST_F(KEGUIToolsCamera, IsInSightShrinksTheViewByTheBorder) {
  MakeScene();
  // Moves the camera well back and lets the zoom settle, so that the ground rectangle is wide
  // enough for the insets below.
  CameraManager::ChangeCameraDistance(100.0f);
  StepFrames(120);
  const engine::Vector4 view = CameraManager::Instance()->GetCameraRect();
  // Every test point sits midway in z, so the left edge alone decides the outcome.
  const float centreZ = (view.y + view.w) / 2.0f;
  ASSERT_LT(view.x + 20.0f, view.z) << "the camera sees the ground";
  // Map coordinates of world x = left edge + inset, z in the middle.
  auto coordOf = [](float world) { return static_cast<int>(std::lround(world * 1000.0f / 6.0f)); };
  struct Case {
    float inset;
    int border;
    bool inside;
  };
  // The border is compared in world units: a point 5 units inside the edge fails a border of 10
  // but passes 0, one 15 inside passes 10, and one 5 units outside fails even without a border.
  // Rounding to map coordinates shifts a point by at most 0.003 units, far too little to matter.
  for (const Case& c :
       {Case{5.0f, 10, false}, Case{5.0f, 0, true}, Case{15.0f, 10, true}, Case{-5.0f, 0, false}}) {
    state_.SetGlobal("cx", lua::Value(coordOf(view.x + c.inset)));
    state_.SetGlobal("cz", lua::Value(coordOf(centreZ)));
    state_.SetGlobal("border", lua::Value(c.border));
    EXPECT_EQ(Run("return KEGUITools.IsInSight({x = cx, y = cz}, border)")[0].AsBool(), c.inside)
        << "inset " << c.inset << ", border " << c.border;
  }
}

// Each key's tangents are the slopes of its neighbouring segments: from (0, 1) to (10, 3) the
// slope is 0.2, then 0 to (20, 3). The outer tangents of the first and last key are 0. Halfway
// along the first segment, at 5, the value is therefore 2.
TEST_F(KEGUIToolsCamera, CurveDefinitionIsLinearThroughThePoints) {
  MakeScene();
  Run(R"(
    KEGUITools.SetCurveDefine(1, {{0, 1}, {10, 3}, {20, 3}})
    KEGUITools.SetCurveDefine(2, {{0, 1}, {5, 2}})
    KEGUITools.SetCurveDefine(2, {{4, 4}})
    KEGUITools.SetCurveDefine(4, {{0, 0.25}, {1, 1.5}})
    listing = KEGUITools.GetAllZoomCurveType({})
  )");
  EXPECT_THAT(
      ZoomCurveDefine::Get(1)->Keys(),
      ElementsAre(Keyframe(0, 1, 0, 0.2f), Keyframe(10, 3, 0.2f, 0), Keyframe(20, 3, 0, 0)));
  // The second definition of curve 2 has replaced the two points of the first, so the curve ends
  // up empty instead of keeping its old keys.
  EXPECT_TRUE(ZoomCurveDefine::Get(2)->Keys().empty()) << "one point leaves no keys";
  EXPECT_FLOAT_EQ(ZoomCurveDefine::Get(1)->Evaluate(5.0f), 2.0f);
  // An entry is the type number, a bar and the name, followed by a star and the key values if the
  // curve has keys; key times are not listed. At the head of the list, type n stands at index n +
  // 1.
  EXPECT_EQ(Run("return listing[1]")[0].AsString(), "0|AllUIScaleCurve");
  EXPECT_EQ(Run("return listing[2]")[0].AsString(), "1|CityTileCurve*1|3|3");
  EXPECT_EQ(Run("return listing[3]")[0].AsString(), "2|CityIconZoomCurve");
  EXPECT_EQ(Run("return listing[5]")[0].AsString(), "4|SightZoomSpeedCurve*0.25|1.5");
  // The last of the 93 entries is type 400, so the type numbers have gaps and the index cannot be
  // used as a type further down.
  EXPECT_EQ(Run("return #listing")[0].AsInteger(), 93);
  EXPECT_EQ(Run("return listing[93]")[0].AsString(), "400|None");
}

TEST_F(KEGUIToolsCamera, ZoomTableRowsAreImportedOrRefusedWhole) {
  Run("KEGUITools.SetCameraZoomLodArray({{10, 25, 1, 500}, {20, 25, 2}, {30, 50, 3, 900, 77}})");
  // The checks below index into the array, so a wrong size has to stop the test here.
  ASSERT_EQ(SightManager::LodDistFovArray().size(), 3u) << "a missing far clip reads as 0";
  EXPECT_FLOAT_EQ(SightManager::LodDistFovArray()[1]->far, 0.0f);
  EXPECT_FLOAT_EQ(SightManager::LodDistFovArray()[2]->df, 750.0f);
  struct Case {
    const char* table;
    const char* why;
  };
  // Every refused table has one or two rows, so even a partial import would change the size from
  // 3.
  for (const Case& c :
       {Case{"{{10, 25, 1, 500}}", "one row"}, Case{"{{10, 25, 1, 500}, {20}}", "a missing fov"},
        Case{"{{10, 25, 1, 500}, {20, -5, 1, 1}}", "a negative fov"},
        Case{"{{10, 25, 1, 500}, 'row'}", "a row that is no table"}}) {
    Run(std::string("KEGUITools.SetCameraZoomLodArray(") + c.table + ")");
    EXPECT_EQ(SightManager::LodDistFovArray().size(), 3u) << c.why << " keeps the table";
  }
  Run("KEGUITools.SetCameraZoomLodArray(nil)");
  // This one line is all that Said yields, although four tables were refused before the nil.
  EXPECT_THAT(Said(), ElementsAre("SetCameraZoomLodArray failed, param 1# is null."));
}

// Scripts give the range as min x, max x, min z, max z, while MinMaxRect takes both minimums
// first, so {-10, 10, -20, 20} becomes (-10, -20, 10, 20). A list that is one entry short changes
// nothing.
TEST_F(KEGUIToolsCamera, DefaultRangesChangeOnlyWhenEveryEntryIsThere) {
  MakeScene();
  const engine::Rect before = CameraMoveXY::DefalutMoveArea;
  Run("KEGUITools.SetCameraRangeDefault({-10, 10, -20})");
  EXPECT_EQ(CameraMoveXY::DefalutMoveArea, before);
  Run("KEGUITools.SetCameraRangeDefault({-10, 10, -20, 20})");
  EXPECT_EQ(CameraMoveXY::DefalutMoveArea, engine::Rect::MinMaxRect(-10, -20, 10, 20));
  // The mover existed before the default changed, yet it clamps to the new area: (50, -50) ends at
  // (10, -20).
  const Vector3 kept =
      CameraManager::Instance()->MoveController()->ConstrainToMoveArea(Vector3(50, 0, -50));
  EXPECT_FLOAT_EQ(kept.x, 10.0f);
  EXPECT_FLOAT_EQ(kept.z, -20.0f);

  const engine::Rect pan = CameraBounceHelper::DefalutPanBounce;
  Run("KEGUITools.SetCameraViewRangeDefault({1, 2, 3, 4, 5})");
  EXPECT_EQ(CameraBounceHelper::DefalutPanBounce, pan);
  // The first two of the six entries are the distance limits, stored as the x range of their own
  // rectangle; the other four are the pan limits, in the same order as above.
  Run("KEGUITools.SetCameraViewRangeDefault({10, 40, -100, 100, -50, 60})");
  EXPECT_EQ(CameraBounceHelper::DefalutDistFovBounce, engine::Rect::MinMaxRect(10, 0, 40, 0));
  EXPECT_EQ(CameraBounceHelper::DefalutPanBounce, engine::Rect::MinMaxRect(-100, -50, 100, 60));
}

TEST_F(KEGUIToolsCamera, ResetLodScaleSetsTheScaleAndReappliesTheZoomScale) {
  MakeScene();
  // A sight distance away from 0, where the curves' cache starts.
  CameraManager::ChangeCameraDistance(100.0f);
  StepFrames(120);
  // The scale curve (type 0) is 2 at every distance; set before the label's zoom scale reads
  // it, since a curve's value is kept while the distance stays.
  Run("KEGUITools.SetCurveDefine(0, {{0, 2}, {100000, 2}})");
  engine::SceneObject* label = engine::SceneObject::Create("Label");
  label->AddComponent<orvessa::LodScale>()->_scaleRate = 1.5f;
  engine::SceneObject* plain = engine::SceneObject::Create("Plain");
  state_.SetGlobal("label", lua::Value(label));
  state_.SetGlobal("plain", lua::Value(plain));
  // The zoom scale is uniform, so on a label that has one it replaces the scale just set; an
  // object without one keeps it.
  Run(R"(
    KEGUITools.ResetLodScale(label, {x = 3, y = 1, z = 1})
    KEGUITools.ResetLodScale(plain, {x = 3, y = 1, z = 1})
    KEGUITools.ResetLodScale(nil, {x = 3, y = 1, z = 1})
  )");
  const Vector3 zoomed = label->GetTransform()->LocalScale();
  // The zoom scale is the curve value 2 times the rate 1.5. The script also set x to 3, so this
  // check cannot tell the two apart; the uniform check below does, as the script's scale was (3,
  // 1, 1).
  EXPECT_NEAR(zoomed.x, 3.0f, 1e-5f);
  EXPECT_TRUE(zoomed.Equals(Vector3(zoomed.x, zoomed.x, zoomed.x))) << "uniform";
  EXPECT_TRUE(plain->GetTransform()->LocalScale().Equals(Vector3(3, 1, 1)));
  EXPECT_THAT(Said(), ElementsAre("Transform is null, in ResetLodScale, param 1#"));
}

TEST_F(KEGUIToolsCamera, DistanceRangeAndColourReachTheRigsCameras) {
  MakeScene();
  Run(R"(
    KEGUITools.SetCameraDistanceRange(5, 50)
    KEGUITools.SetMainCameraColor(255, 0, 51, 255)
  )");
  // Both the target zoom and the current zoom are clamped to the range from 5 to 50, one tested
  // from above and the other from below.
  auto* zoom = CameraManager::Instance()->ZoomController();
  zoom->SetIdealZoomAmount(500.0f);
  EXPECT_FLOAT_EQ(zoom->IdealZoomAmount(), 50.0f);
  zoom->SetZoomAmount(1.0f);
  EXPECT_FLOAT_EQ(zoom->ZoomAmount(), 5.0f);
  const engine::Color color = CameraManager::main()->BackgroundColor();
  EXPECT_FLOAT_EQ(color.r, 1.0f);
  // Scripts pass colour channels from 0 to 255, and 51 / 255 is 0.2.
  EXPECT_FLOAT_EQ(color.b, 0.2f);
  EXPECT_EQ(Run("return KEGUITools.FindCameraForLayer(5)")[0].AsObject().Get(),
            CameraManager::main());
}

}  // namespace
}  // namespace orvessa_testing
