/*
 * Runs KEGUITools' camera moves from Lua scripts and checks, frame by frame, where the pivot and
 * the sight distance are, whether input is off and which callbacks have run. The fixture builds
 * the scene and settles it at distance 20; each test then starts moves with Run, advances time
 * with Seconds and reads the results through Pivot, Distance, InputOn and Done. Nothing moves
 * between steps, so a check placed right after Run sees what the call did before returning.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/PinchRecognizer.h"
#include "platform/gestures/TapRecognizer.h"
#include "world/ProceduralMgr.h"

namespace orvessa_testing {
namespace {

using engine::Vector3;
using orvessa::CameraManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Scripted camera moves on the manual clock (50 frames a second): a rig whose pivot mover
// starts at the origin at sight distance 20, the dispatcher with its recognizers, and the
// zoom-level manager with map streaming. Scripts log their callbacks into `done` and the
// scripts' log into `said`.
class KEGUIToolsCameraMoves : public ScriptFixture {
 protected:
  // The Lua tables come first because scripts write to them from their callbacks. Step gives the
  // new components their first frame before the distance is set, and the 100 frames let that zoom
  // finish, so tests start from rest.
  KEGUIToolsCameraMoves() {
    Run(R"(
      said, done = {}, {}
      function printd(text) said[#said + 1] = text end
      function Note(name) return function() done[#done + 1] = name end end
    )");
    rig_ = toolkit_camera_test::MakePivotRig();
    engine::SceneObject* input = toolkit_camera_test::MakeInputDispatcher();
    tap_ = input->GetComponent<engine::gestures::TapRecognizer>();
    drag_ = input->GetComponent<engine::gestures::DragRecognizer>();
    pinch_ = input->GetComponent<engine::gestures::PinchRecognizer>();
    engine::SceneObject* world = engine::SceneObject::Create("World");
    sight_ = world->AddComponent<orvessa::SightManager>();
    world->AddComponent<orvessa::ProceduralMgr>();
    Step();
    CameraManager::ChangeCameraDistance(20.0f);
    StepFrames(100);
    // Subscribed after the settling frames, so tileReports_ starts at 0 and counts nothing from
    // the set-up zoom.
    tileChanges_ = sight_->OnPositionChangedC().Add([this] { ++tileReports_; });
  }
  // Both managers keep class-wide state that would otherwise carry over into the next test.
  ~KEGUIToolsCameraMoves() override {
    orvessa::SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }

  // Lua arrays start at 1, hence the loop bounds. The names come back in the order the callbacks
  // ran, so ElementsAre checks order as well as presence.
  std::vector<std::string> Done() {
    std::vector<std::string> names;
    const lua::LuaTable table = Global("done").AsTable();
    for (int64_t i = 1; i <= table.Length(); ++i) names.push_back(table.Get(i).AsString());
    return names;
  }
  std::vector<std::string> Said() {
    std::vector<std::string> lines;
    const lua::LuaTable table = Global("said").AsTable();
    for (int64_t i = 1; i <= table.Length(); ++i) lines.push_back(table.Get(i).AsString());
    return lines;
  }
  // Gestures and taps of the player reach the map.
  bool InputOn() const { return tap_->IsEnabled() && drag_->IsEnabled(); }
  Vector3 Pivot() const { return Rig().MoveController()->IdealPos(); }
  // Turns the rig's GetDF value back into a sight distance: 500 reads as 20.
  float Distance() const { return Rig().GetDF() / 25.0f; }
  static CameraManager& Rig() { return *CameraManager::Instance(); }
  // Rounds to whole frames rather than truncating, so a product just under a whole number loses no
  // frame: 0.26 s is 13 frames and 0.75 s (37.5) becomes 38.
  void Seconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds * 50.0))); }

  engine::SceneObject* rig_ = nullptr;
  engine::gestures::TapRecognizer* tap_ = nullptr;
  engine::gestures::DragRecognizer* drag_ = nullptr;
  engine::gestures::PinchRecognizer* pinch_ = nullptr;
  orvessa::SightManager* sight_ = nullptr;
  int tileChanges_ = 0;
  int tileReports_ = 0;
};

// The script arguments are target, move time, distance, zoom time and callback. The checks sit on
// both sides of 0.3 s, which is 15 frames: 13 frames in, the callback is still pending; 5 more
// make 18 and it has run.
TEST_F(KEGUIToolsCameraMoves, ZeroTimesWithAnUnchangedDistanceStillZoomFor0_3Seconds) {
  Run("KEGUITools.SetCameraPos2Zoom({x = 300, y = 0, z = 300}, 0, 20, 0, Note('a'))");
  EXPECT_FALSE(InputOn());
  EXPECT_THAT(Done(), IsEmpty());
  EXPECT_EQ(Pivot(), Vector3(300, 0, 300)) << "the pivot jumps at once";
  Seconds(0.26);
  EXPECT_THAT(Done(), IsEmpty());
  EXPECT_EQ(tileReports_, 0) << "streaming does not follow the view meanwhile";
  Seconds(0.1);
  EXPECT_THAT(Done(), ElementsAre("a"));
  EXPECT_TRUE(InputOn());
  EXPECT_GT(tileReports_, 0) << "streaming follows the view again at once";
}

TEST_F(KEGUIToolsCameraMoves, ZoomTimeWithAnUnchangedDistanceEndsInsideTheCall) {
  // `inside` is read by the same script straight after the call, with no frame in between, so a
  // value of 1 proves the callback ran before the call returned.
  Run(R"(
    KEGUITools.SetCameraPos2Zoom({x = 30, y = 0, z = 60}, 0, 20, 0.5, Note('a'))
    inside = #done
  )");
  EXPECT_EQ(Global("inside").AsInteger(), 1);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(Pivot(), Vector3(30, 0, 60));
}

// The phases follow each other: the pivot travels during the first second, the view holds, and the
// 0.5 s zoom runs from about 2.0 to 2.5 s, passing distance 30 halfway between 20 and 40.
TEST_F(KEGUIToolsCameraMoves, MoveFirstMovesHoldsThenZooms) {
  Run("KEGUITools.SetCameraPos2({x = 100, y = 0, z = 0}, 1, 40, 0.5, Note('a'))");
  Seconds(0.5);
  // The pivot covers 2 units a frame (100 units in 50 frames), so the tolerance of 2.5 allows for
  // one frame either way.
  EXPECT_NEAR(Pivot().x, 50.0f, 2.5f);
  EXPECT_FLOAT_EQ(Distance(), 20.0f);
  Seconds(1.0);  // 1.5 s: holding
  EXPECT_EQ(Pivot(), Vector3(100, 0, 0));
  EXPECT_FLOAT_EQ(Distance(), 20.0f);
  EXPECT_FALSE(InputOn());
  Seconds(0.75);  // 2.25 s: halfway through the zoom
  EXPECT_NEAR(Distance(), 30.0f, 1.0f);
  EXPECT_THAT(Done(), IsEmpty());
  Seconds(0.4);
  EXPECT_FLOAT_EQ(Distance(), 40.0f);
  EXPECT_THAT(Done(), ElementsAre("a"));
  EXPECT_TRUE(InputOn());
}

TEST_F(KEGUIToolsCameraMoves, AutomaticStraightMoveTakesTheWayOver300) {
  // The way is measured from the camera's own position, not the pivot's. With only x changed it is
  // exactly 600, so a time of -1 gives 600 / 300 = 2 s, checked at 1.9 s and 2.1 s.
  const Vector3 from = CameraManager::main()->GetTransform()->LocalPosition();
  state_.SetGlobal("x", lua::Value(from.x + 600.0f));
  state_.SetGlobal("y", lua::Value(from.y));
  state_.SetGlobal("z", lua::Value(from.z));
  Run("KEGUITools.SetCameraPos({x = x, y = y, z = z}, -1, Note('a'))");
  EXPECT_FALSE(InputOn());
  Seconds(1.9);
  EXPECT_THAT(Done(), IsEmpty());
  Seconds(0.2);
  EXPECT_THAT(Done(), ElementsAre("a"));
  EXPECT_TRUE(InputOn());
}

TEST_F(KEGUIToolsCameraMoves, ASecondMoveKillsTheFirstWhoseCallbackNeverRuns) {
  Run("KEGUITools.SetCameraPosOnly({x = 200, y = 0, z = 0}, 1, Note('first'))");
  Seconds(0.5);
  Run("KEGUITools.SetCameraPos2Zoom({x = 0, y = 0, z = 100}, 0.5, 30, 0.2, Note('second'))");
  // Long enough for both moves to have finished, so the missing 'first' shows that its move was
  // dropped and not merely late.
  Seconds(3.0);
  EXPECT_THAT(Done(), ElementsAre("second"));
  EXPECT_EQ(Pivot(), Vector3(0, 0, 100));
  EXPECT_TRUE(InputOn());
}

// The pending arrival of a move that has placed the camera is removed by an instant move: its
// resume still runs (input back on), its callback does not.
TEST_F(KEGUIToolsCameraMoves, AnInstantMoveResumesTheInputOfTheMoveItCancels) {
  // Both calls share one script, so no frame passes and the first arrival is still pending. The
  // first call has already set distance 25, which leaves the second with an unchanged distance and
  // lets it end inside the call.
  Run(R"(
    KEGUITools.SetCameraPos3({x = 50, y = 0, z = 0}, 0, 25, 0, Note('placed'))
    KEGUITools.SetCameraPos2Zoom({x = 60, y = 0, z = 0}, 0, 25, 0.5, Note('instant'))
  )");
  EXPECT_THAT(Done(), ElementsAre("instant"));
  EXPECT_TRUE(InputOn());
  Seconds(1.0);
  EXPECT_THAT(Done(), ElementsAre("instant")) << "the cancelled move never calls back";
  EXPECT_TRUE(InputOn());
}

TEST_F(KEGUIToolsCameraMoves, PivotMovesWaitWhileTheCameraItselfIsTweened) {
  const Vector3 from = CameraManager::main()->GetTransform()->LocalPosition();
  state_.SetGlobal("x", lua::Value(from.x + 30.0f));
  Run(R"(
    KEGUITools.SetCameraPos({x = x, y = 50, z = 0}, 1, Note('straight'))
    KEGUITools.SetCameraPos2Zoom({x = 10, y = 0, z = 0}, 1, 30, 1, Note('zoom'))
    KEGUITools.SetCameraPosOnly({x = 10, y = 0, z = 0}, 1, Note('only'))
  )");
  // One line for each pivot move, logged while the straight move is still running; neither of them
  // has called back by 1.5 s.
  EXPECT_THAT(Said(), ElementsAre("Camera IsPlaying..", "Camera IsPlaying.."));
  Seconds(1.5);
  EXPECT_THAT(Done(), ElementsAre("straight"));
}

// The scene-wide switch and the single switches are separate bits: lifting one leaves the other.
TEST_F(KEGUIToolsCameraMoves, SceneInputAndSingleSwitchesHoldInputApart) {
  Run("KEGUITools.EnableSceneInput(false)");
  EXPECT_FALSE(tap_->IsEnabled());
  EXPECT_FALSE(pinch_->IsEnabled());
  // The single switch goes off before the scene switch comes on, so input passes from one hold to
  // the other without a gap.
  Run("KEGUITools.EnableRecognizer(false) KEGUITools.EnableSceneInput(true)");
  EXPECT_FALSE(tap_->IsEnabled()) << "the single switch still holds";
  Run("KEGUITools.EnableRecognizer(true)");
  EXPECT_TRUE(InputOn());
  Run("KEGUITools.EnablePinch(false)");
  EXPECT_FALSE(pinch_->IsEnabled());
  // InputOn looks at taps and drags, not pinches, so it stays true here.
  EXPECT_TRUE(InputOn());
  Run("KEGUITools.EnablePinch(true)");
  EXPECT_TRUE(pinch_->IsEnabled());
}

// SetCameraPos3 completes a running straight move (its callback runs at once), then waits for
// its own arrival with gestures and taps off.
TEST_F(KEGUIToolsCameraMoves, PlacingWithoutTweenCompletesTheStraightMoveFirst) {
  const Vector3 from = CameraManager::main()->GetTransform()->LocalPosition();
  state_.SetGlobal("x", lua::Value(from.x + 30.0f));
  Run(R"(
    KEGUITools.SetCameraPos({x = x, y = 50, z = 0}, 1, Note('straight'))
    KEGUITools.SetCameraPos3({x = 40, y = 0, z = 40}, 0, 30, 0, Note('placed'))
  )");
  EXPECT_THAT(Done(), ElementsAre("straight"));
  // The straight move is over by now; what keeps input off is the pending arrival of the placing,
  // although its distance is already set.
  EXPECT_FALSE(InputOn());
  EXPECT_FLOAT_EQ(Distance(), 30.0f);
  Seconds(0.1);
  EXPECT_THAT(Done(), ElementsAre("straight", "placed"));
  EXPECT_EQ(Pivot(), Vector3(40, 0, 40));
  EXPECT_TRUE(InputOn());
}

TEST_F(KEGUIToolsCameraMoves, ARaisingCallbackIsReportedAndInputStillResumes) {
  Run(R"(KEGUITools.SetCameraPosOnly({x = 20, y = 0, z = 0}, 0.2,
        function() error('callback broke') end))");
  Seconds(1.0);
  // Must be an ASSERT, since the next line indexes the first report.
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0].message, ::testing::HasSubstr("callback broke"));
  EXPECT_TRUE(InputOn());
}

}  // namespace
}  // namespace orvessa_testing
