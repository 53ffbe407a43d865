#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/lua/ScriptFixture.h"
#include "core/settings/QualityManager.h"
#include "device/devtest/GameUtil.h"
#include "device/diagnostics/EditorFpsWatcher.h"
#include "marches/TroopsMgr.h"
#include "overlays/TileCollideItem.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/TapRecognizer.h"
#include "platform/ui/Text.h"
#include "world/ProceduralMgr.h"

namespace orvessa_testing {
namespace {

using engine::Vector3;
using orvessa::CameraManager;
using orvessa::GameUtil;

// The camera helper on the manual clock (50 frames a second), through the scripts: a rig whose
// pivot mover starts at the origin at sight distance 20 in a move area of x -1000..1000, the
// dispatcher with its recognizers, and the zoom-level manager. The scripts' callback counts its
// runs in `done`.
class GameUtilCamera : public ScriptFixture {
 protected:
  GameUtilCamera() {
    Run("done = 0  function Done() done = done + 1 end");
    toolkit_camera_test::MakePivotRig();
    engine::SceneObject* input = toolkit_camera_test::MakeInputDispatcher();
    tap_ = input->GetComponent<engine::gestures::TapRecognizer>();
    drag_ = input->GetComponent<engine::gestures::DragRecognizer>();
    engine::SceneObject* world = engine::SceneObject::Create("World");
    world->AddComponent<orvessa::SightManager>();
    world->AddComponent<orvessa::ProceduralMgr>();
    Step();
    CameraManager::ChangeCameraDistance(20.0f);
    StepFrames(100);
    log_.Clear();
  }
  ~GameUtilCamera() override {
    GameUtil::ResetStatics();
    orvessa::SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }

  bool InputOn() const { return tap_->IsEnabled() && drag_->IsEnabled(); }
  static Vector3 Pivot() { return CameraManager::Instance()->MoveController()->IdealPos(); }
  static float Distance() { return CameraManager::Instance()->GetDF() / 25.0f; }
  int Done() { return static_cast<int>(Global("done").AsInteger()); }
  void Seconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds * 50.0))); }

  engine::gestures::TapRecognizer* tap_ = nullptr;
  engine::gestures::DragRecognizer* drag_ = nullptr;
};

TEST_F(GameUtilCamera, TheMoveComesFirstThenTheZoomWithInputOffUntilTheZoomEnds) {
  Run("GameUtil.SetCameraPos2({x = 100, y = 0, z = 0}, 1, 40, 0.5, Done)");
  EXPECT_FALSE(InputOn());
  Seconds(0.5);
  EXPECT_NEAR(Pivot().x, 50.0f, 2.5f) << "a linear move";
  EXPECT_FLOAT_EQ(Distance(), 20.0f);
  Seconds(0.76);  // 1.26 s: the move has ended, the zoom is halfway
  EXPECT_EQ(Pivot(), Vector3(100, 0, 0));
  EXPECT_NEAR(Distance(), 30.0f, 1.5f);
  EXPECT_FALSE(InputOn());
  EXPECT_EQ(Done(), 0);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(Distance(), 40.0f);
  EXPECT_EQ(Done(), 1);
  EXPECT_TRUE(InputOn());
}

TEST_F(GameUtilCamera, AMoveWhileTheCameraTweenPlaysIsRefusedWithOneLine) {
  Run(R"(
    GameUtil.SetCameraPos2({x = 100, y = 0, z = 0}, 0.5, 20, 0.2, Done)
    GameUtil.SetCameraPos2({x = -300, y = 0, z = 0}, 0.5, 30, 0.2, Done)
  )");
  EXPECT_EQ(log_.CountContaining("Camera IsPlaying.."), 1);
  Seconds(1.0);
  EXPECT_EQ(Pivot(), Vector3(100, 0, 0)) << "the second move never ran";
  EXPECT_FLOAT_EQ(Distance(), 20.0f);
  EXPECT_EQ(Done(), 1);
  // Once the first has ended, the next move is taken.
  Run("GameUtil.SetCameraPos2({x = -300, y = 0, z = 0}, 0.5, 30, 0.2, Done)");
  Seconds(1.0);
  EXPECT_EQ(Pivot(), Vector3(-300, 0, 0));
  EXPECT_EQ(log_.CountContaining("Camera IsPlaying.."), 1);
}

TEST_F(GameUtilCamera, AtTheCurrentPositionOnlyTheDefaultZoomRuns) {
  // time1 1 but v is where the pivot is: no move tween; time2 0: a 0.3 s zoom.
  Run("GameUtil.SetCameraPos2({x = 0, y = 0, z = 0}, 1, 30, 0, Done)");
  EXPECT_FALSE(InputOn());
  Seconds(0.16);
  EXPECT_NEAR(Distance(), 25.0f, 1.0f) << "the zoom starts at once, without the move's second";
  EXPECT_FALSE(InputOn());
  Seconds(0.1);
  EXPECT_EQ(Done(), 0);
  EXPECT_FALSE(InputOn());
  Seconds(0.06);
  EXPECT_FLOAT_EQ(Distance(), 30.0f);
  EXPECT_EQ(Done(), 1);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(Pivot(), Vector3(0, 0, 0));
}

// v lies beyond the move area (x up to 1000): the immediate road puts the target there as it is,
// a tweened road keeps it in the area (and the mover keeps its target there afterwards).
TEST_F(GameUtilCamera, OnlyTheTweenedRoadKeepsTheTargetInTheMoveArea) {
  struct Case {
    const char* call;
    float pivotAtOnce;
    int doneInsideTheCall;
  };
  const Case cases[] = {
      // time1 0 and the zoom 0 (time2 given, the distance unchanged): at once.
      {"GameUtil.SetCameraPos2({x = 5000, y = 0, z = 0}, 0, 20, 0.5, Done)", 5000.0f, 1},
      // A zoom to play: the pivot jumps into the area, the zoom runs.
      {"GameUtil.SetCameraPos2({x = 5000, y = 0, z = 0}, 0, 30, 0.5, Done)", 1000.0f, 0},
      // A move to play: it starts where the pivot is.
      {"GameUtil.SetCameraPos2({x = 5000, y = 0, z = 0}, 0.2, 20, 0.5, Done)", 0.0f, 0},
  };
  for (const Case& c : cases) {
    CameraManager::Instance()->MoveController()->SetIdealPos(Vector3());
    CameraManager::ChangeCameraDistance(20.0f);
    Seconds(1.0);
    Run("done = 0");
    Run(c.call);
    EXPECT_FLOAT_EQ(Pivot().x, c.pivotAtOnce) << c.call;
    EXPECT_EQ(Done(), c.doneInsideTheCall) << c.call;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Pivot().x, 1000.0f) << c.call;
    EXPECT_EQ(Done(), 1) << c.call;
    EXPECT_TRUE(InputOn()) << c.call;
  }
}

TEST_F(GameUtilCamera, NothingMovesWithoutTheInputDispatcher) {
  engine::DestroyImmediate(orvessa::SceneManager::Instance()->GetSceneObject());
  Run("GameUtil.SetCameraPos2({x = 100, y = 0, z = 0}, 0, 20, 0.5, Done)");
  Seconds(0.5);
  EXPECT_EQ(Pivot(), Vector3());
  EXPECT_EQ(Done(), 0);
}

// At start: the start distance 0.3 s later (then a 0.1 s move and a 0.3 s zoom), the city
// hall's declutter items (inactive ones too) placed and logged, the target frame rate.
TEST_F(GameUtilCamera, StartSetsTheFrameRateLogsTheCityHallItemsAndZoomsLater) {
  engine::SceneObject* map = Make("Map");
  Make("citybd_lordhall_2", map)->AddComponent<orvessa::TileCollideItem>();
  engine::SceneObject* hidden = Make("x_citybd_lordhall", map);
  hidden->AddComponent<orvessa::TileCollideItem>();
  hidden->GetTransform()->SetLocalPosition({1, 2, 3});
  hidden->SetActive(false);
  Make("citybd_barracks", map)->AddComponent<orvessa::TileCollideItem>();
  Make("citybd_lordhall_plain", map);

  engine::SceneObject* util = Make("Util");
  util->SetActive(false);
  auto* game = util->AddComponent<GameUtil>();
  game->_startDistance = 35.0f;
  game->frameRate = 24;
  util->SetActive(true);
  Step();
  EXPECT_EQ(engine::Application::TargetFrameRate(), 24);
  EXPECT_TRUE(log_.Contains("-- citybd_lordhall_2 (0.00, 0.00, 0.00)"));
  EXPECT_TRUE(log_.Contains("-- x_citybd_lordhall (1.00, 2.00, 3.00)"));
  EXPECT_EQ(log_.CountContaining("-- "), 2) << "only the city hall's items";
  Seconds(0.2);
  EXPECT_FLOAT_EQ(Distance(), 20.0f);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(Distance(), 35.0f);
  EXPECT_TRUE(InputOn());
}

TEST_F(GameUtilCamera, TheOverlayShowsWhileAskedAndIsEmptiedOnceAfter) {
  auto* game = Make("Util")->AddComponent<GameUtil>();
  Step();
  EXPECT_TRUE(Run("return GameUtil.RenderWatcher ~= nil")[0].AsBool())
      << "reading the property makes the overlay";
  game->_showFps = true;
  StepFrames(61);
  const std::shared_ptr<orvessa::EditorFpsWatcher> overlay = GameUtil::RenderWatcher();
  ASSERT_TRUE(overlay->CacheText);
  EXPECT_THAT(overlay->CacheText->GetText(), ::testing::HasSubstr("FPS: "));
  EXPECT_TRUE(game->_lastShowFps);
  game->_showFps = false;
  Step();
  EXPECT_EQ(overlay->CacheText->GetText(), "");
  EXPECT_FALSE(game->_lastShowFps);
  EXPECT_EQ(GameUtil::RenderWatcher(), overlay) << "made once";
}

TEST_F(GameUtilCamera, TheQualityPresetsApplyTheirLevels) {
  const int32_t before = orvessa::QualityManager::Level();
  struct Case {
    const char* method;
    int32_t level;
  };
  for (const Case& c :
       {Case{"ChangeQualityFast", 2}, Case{"ChangeQualityGood", 1}, Case{"ChangeQualityBest", 0}}) {
    orvessa::QualityManager::SetLevel(before == 1 ? 0 : 1);
    Run(std::string("local util = GameUtil.New(SceneObject.New('Q')) util:") + c.method + "()");
    EXPECT_EQ(orvessa::QualityManager::Level(), c.level) << c.method;
    EXPECT_TRUE(log_.Contains("-- level:")) << c.method << " applies the level";
    log_.Clear();
  }
  orvessa::QualityManager::SetLevel(before);
}

}  // namespace
}  // namespace orvessa_testing
