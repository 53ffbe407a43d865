#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraBounceHelper.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraRigScene.h"
#include "camera/CameraZoom.h"
#include "camera/SightManager.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"

namespace {

using engine::Vector3;
using orvessa::CameraBounceHelper;
using orvessa::CameraMoveXY;
using Phase = CameraMoveXY::CameraMovePhase;

// A rig whose main camera "Main" looks down at 60 degrees with the pivot "Pivot" beside it, the
// mover (frozen axis Y, move area x -1000..1000, z -500..2000), a zoom holder with smoothing off
// and, when asked, bounce limits with the given rectangles.
engine::SceneObject* MakeMoverRig(const std::string& bounceFields = "") {
  const std::string bounce =
      bounceFields.empty()
          ? ""
          : R"(, {"type": "CameraBounceHelper", "fields": {)" + bounceFields + "}}";
  return camera_test::InstantiateText("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
    "components": [{"type": "CameraManager",
      "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
    "children": [
      {"name": "Pivot", "transform": {"position": [0, 0, 0]}},
      {"name": "Main", "transform": {"rotation": {"euler": [60, 0, 0]}}, "components": [
        {"type": "Camera"},
        {"type": "CameraMoveXY", "fields": {"_lookAt": {"ref": "Pivot"}}},
        {"type": "CameraZoom", "fields": {"_enableSmooth": false, "_minZoomAmount": 0,
          "_maxZoomAmount": 100000, "_minImmZoomAmount": 0, "_maxImmZoomAmount": 100000}})" +
                                                       bounce + "]}]}}");
}

class CameraMoveXYTest : public orvessa_testing::ScriptFixture {
 protected:
  CameraMoveXYTest() { orvessa::app::RegisterSubsystems(); }
  ~CameraMoveXYTest() override {
    engine::Time::SetTimeScale(1.0f);
    orvessa::SightManager::ResetStatics();
  }

  CameraMoveXY* Make(const std::string& bounceFields = "") {
    rig_ = MakeMoverRig(bounceFields);
    mover_ = orvessa::CameraManager::Instance()->MoveController();
    mover_->OnCameraMoveEvent = [this](Phase phase, Vector3, Vector3 target) {
      moves_.push_back({phase, target});
    };
    // The first tick finds the neighbours; the slide factor starts at 1 and dies out in about
    // 240 frames, forcing the phase back to End on each of them.
    StepFrames(250);
    moves_.clear();
    return mover_;
  }
  engine::Transform* Pivot() { return rig_->GetTransform()->Find("Pivot"); }
  engine::Transform* Camera() { return rig_->GetTransform()->Find("Main"); }

  struct Move {
    Phase phase;
    Vector3 target;
  };
  engine::SceneObject* rig_ = nullptr;
  CameraMoveXY* mover_ = nullptr;
  std::vector<Move> moves_;
};

// Two drag events in one frame: only the second one's vector moves the target; a vector of
// length 0.01 is dropped; the frozen axis is masked out.
TEST_F(CameraMoveXYTest, DragsMoveTheTargetOnTheNextTick) {
  Make();
  struct Case {
    std::vector<Vector3> drags;
    Vector3 moved;
  };
  const Case cases[] = {
      {{{1, 0, 0}, {0, 0, 2}}, {0, 0, 2}},
      {{{0.01f, 0, 0}}, {0, 0, 0}},
      {{{0.0101f, 0, 0}}, {0.0101f, 0, 0}},
      {{{3, 7, -4}}, {3, 0, -4}},  // frozen Y
  };
  for (const Case& c : cases) {
    const Vector3 before = mover_->IdealPos();
    for (const Vector3& drag : c.drags) mover_->UpdateMovement(drag, Phase::Move);
    EXPECT_EQ(mover_->IdealPos(), before);  // nothing before the tick
    Step();
    const Vector3 moved = mover_->IdealPos() - before;
    EXPECT_NEAR(moved.x, c.moved.x, 1e-5);
    EXPECT_EQ(moved.y, c.moved.y);
    EXPECT_NEAR(moved.z, c.moved.z, 1e-5);
  }
}

// The move area clamps the target when it is placed; with frozen Y its second range limits z.
TEST_F(CameraMoveXYTest, TheMoveAreaClampsWhenPlaced) {
  Make();
  mover_->UpdateMovement({5000, 0, 5000}, Phase::Move);
  Step();
  EXPECT_EQ(mover_->IdealPos(), Vector3(1000, 0, 2000));
  EXPECT_EQ(mover_->ConstrainToMoveArea({-3000, 50, -3000}), Vector3(-1000, 50, -500));
  ASSERT_FALSE(moves_.empty());
  EXPECT_EQ(moves_.front().phase, Phase::Start);
  EXPECT_EQ(moves_.back().target, Vector3(1000, 0, 2000));
}

// A swipe whose first step is below 0.03 on every axis ends at once, target unmoved; IsSliding
// answers true exactly when no slide runs.
TEST_F(CameraMoveXYTest, ATinySlideEndsAtOnceAndIsSlidingAnswersTheOtherWay) {
  Make();
  int stopped = 0;
  mover_->OnSlidingStoped = [&] { ++stopped; };
  mover_->UpdateSlide({5, 0, 0});  // step 5 × 3 × 0.001 = 0.015
  EXPECT_FALSE(mover_->IsSliding());
  Step();
  EXPECT_TRUE(mover_->IsSliding());
  EXPECT_EQ(mover_->IdealPos(), Vector3::Zero());
  EXPECT_EQ(stopped, 1);
}

// With a zoom-level manager the swipe scale comes from the zoom curves; without their registry
// the slide is refused with an error line instead of failing the caller.
TEST_F(CameraMoveXYTest, ASlideWithoutTheCurveRegistryIsRefused) {
  orvessa::SightManager::GetLodDefine(0);
  camera_test::InstantiateText("World", R"({"format": 1, "root": {"name": "World",
    "components": [{"type": "SightManager"}]}})");
  Make();
  log_.Clear();
  mover_->UpdateSlide({100000, 0, 0});
  EXPECT_TRUE(mover_->IsSliding());
  EXPECT_TRUE(
      log_.Contains("[CameraMoveXY]Slide refused: Need one ZoomCurveDefine component instance."));
}

// Damp 0.95 at 30 frames per second: the factor falls by 0.95 / 30 (about 3.2 %) a frame and
// the slide ends on the frame it reaches 0.01; the target moves by the sum of the steps.
TEST_F(CameraMoveXYTest, ASlideDecaysAtTheDampRate) {
  Make();
  engine::Time::SetTimeScale(static_cast<float>(50.0 / 30.0));  // 1/30 s a frame
  mover_->UpdateSlide({10000, 0, 0});                           // 30 a frame at factor 1
  float factor = 1.0f;
  float expectedX = 0.0f;
  int expectedFrames = 0;
  while (true) {
    ++expectedFrames;
    const float step = 30.0f * factor;
    factor = factor + (0.0f - factor) * (0.95f * (1.0f / 30.0f));
    if (factor <= 0.01f) break;
    expectedX += step;
  }
  int frames = 0;
  while (!mover_->IsSliding() && frames < 1000) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, expectedFrames);
  EXPECT_NEAR(expectedFrames, std::ceil(std::log(0.01) / std::log(1 - 0.95 / 30)), 1);
  EXPECT_NEAR(mover_->IdealPos().x, std::min(expectedX, 1000.0f), 0.5f);
}

// Writing IdealPos while a slide runs stops it, places the old target with End, then snaps to
// the new target.
TEST_F(CameraMoveXYTest, AJumpDuringASlidePlacesTheOldTargetThenSnaps) {
  Make();
  int stopped = 0;
  mover_->OnSlidingStoped = [&] { ++stopped; };
  mover_->UpdateSlide({100000, 0, 0});
  Step();
  const Vector3 old = mover_->IdealPos();
  ASSERT_GT(old.x, 0.0f);
  moves_.clear();
  mover_->SetIdealPos({10, 0, 20});
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(mover_->IsSliding());
  ASSERT_EQ(moves_.size(), 1u);
  EXPECT_EQ(moves_[0].phase, Phase::End);
  EXPECT_EQ(moves_[0].target, old);
  Step();
  EXPECT_EQ(Pivot()->LocalPosition(), Vector3(10, 0, 20));  // no glide
}

// The late tick places the camera at pivot − distance × forward and the motion events go out
// once per motion.
TEST_F(CameraMoveXYTest, TheLateTickPlacesTheCameraAndTellsTheScriptsOnce) {
  Run(R"(
    seen = {}
    Events = {}
    function Events:Emit(name) seen[#seen + 1] = name end
  )");
  Make();
  mover_->SetIdealPos({0, 0, 100});
  mover_->SetZoomDistance(50);
  Step();
  const Vector3 forward = Camera()->Forward();
  const Vector3 expected = Vector3(0, 0, 100) - forward * 50.0f;
  EXPECT_NEAR((Camera()->LocalPosition() - expected).Magnitude(), 0, 1e-3);

  for (int i = 0; i < 3; ++i) {
    mover_->UpdateMovement({0, 0, 10}, i == 0 ? Phase::Start : Phase::Move);
    Step();
  }
  mover_->UpdateMovement({}, Phase::End);
  StepFrames(60);  // the pivot glides in, then everything rests
  const auto results = Run("return table.concat(seen, ',')");
  EXPECT_EQ(results.at(0).AsString(), "EVT.Map.OnDragStart,EVT.Map.OnDragEnd");
}

// Without bounce limits the fov glide is skipped rather than reading their speed; with them
// the DF is pulled back into their range.
TEST_F(CameraMoveXYTest, TheFovGlideNeedsTheBounceLimits) {
  orvessa::SightManager::GetLodDefine(0);
  camera_test::InstantiateText("World", R"({"format": 1, "root": {"name": "World",
    "components": [{"type": "SightManager"}]}})");
  Make();
  orvessa::CameraManager* rig = orvessa::CameraManager::Instance();
  rig->SetDF(1400);
  rig->RefreshFov(10);  // the camera's fov now differs from the mover's
  StepFrames(3);
  EXPECT_EQ(rig->MainCamera()->FieldOfView(), 10.0f);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(CameraMoveXYTest, BounceLimitsPullTheDFBackWhileOn) {
  orvessa::SightManager::GetLodDefine(0);
  Make(R"("_distfovBounce": [40, 0, 99960, 1], "_panBounce": [-100, -100, 200, 200])");
  orvessa::CameraManager* rig = orvessa::CameraManager::Instance();
  auto* bounce = rig->MainCamera()->GetSceneObject()->GetComponent<CameraBounceHelper>();
  rig->SetDF(200000);
  bounce->SetEnableBounce(true);
  ASSERT_TRUE(bounce->EnableBounce());
  mover_->SetIdealPos({500, 0, 0}, true);
  Step();
  EXPECT_EQ(rig->GetDF(), 100000.0f);
  EXPECT_EQ(mover_->IdealPos(), Vector3(100, 0, 0));
  bounce->OnPinch(0, {}, 1);
  EXPECT_FALSE(bounce->EnableBounce());
  bounce->OnPinch(0, {}, 4);
  EXPECT_TRUE(bounce->EnableBounce());
}

TEST_F(CameraMoveXYTest, TheRaisedFloorAndEmptyRectangles) {
  Make(R"("_distfovBounce": [40, 0, 99960, 1], "_panBounce": [0, 0, 10, 10], "_raiseDF": 2000)");
  auto* bounce =
      orvessa::CameraManager::GetMainCamera()->GetSceneObject()->GetComponent<CameraBounceHelper>();
  bounce->SetEnableRaise(true);
  EXPECT_EQ(bounce->GetFixedDF(5), 2000.0f);
  bounce->SetLockRaise(true);
  EXPECT_EQ(bounce->GetFixedDF(5), 40.0f);
  EXPECT_EQ(bounce->GetFixedDF(200000), 100000.0f);
  EXPECT_EQ(bounce->GetFixedPosition({20, 3, -5}), Vector3(10, 3, 0));

  // Any empty rectangle keeps the limits off whatever asks.
  auto* empty = engine::SceneObject::Create("Empty")->AddComponent<CameraBounceHelper>();
  empty->SetEnableBounce(true);
  empty->OnPinch(0, {}, 4);
  EXPECT_FALSE(empty->EnableBounce());
}

// Scripts switch the raised floor by assigning the two write-only flags; the C++ writers are not
// a second way in.
TEST_F(CameraMoveXYTest, ScriptsAssignTheRaisedFloorFlags) {
  Make(R"("_distfovBounce": [40, 0, 99960, 1], "_panBounce": [0, 0, 10, 10], "_raiseDF": 2000)");
  auto* bounce =
      orvessa::CameraManager::GetMainCamera()->GetSceneObject()->GetComponent<CameraBounceHelper>();
  const auto read = Run(R"(
    local bounce = CameraManager.GetMainCamera():GetComponent('CameraBounceHelper')
    bounce.EnableRaise = true
    return bounce.EnableRaise, bounce.SetEnableRaise, bounce.SetLockRaise
  )");
  ASSERT_EQ(read.size(), 3u);
  for (const auto& value : read) EXPECT_TRUE(value.IsNil());
  EXPECT_EQ(bounce->GetFixedDF(5), 2000.0f);
  Run("CameraManager.GetMainCamera():GetComponent('CameraBounceHelper').LockRaise = true");
  EXPECT_EQ(bounce->GetFixedDF(5), 40.0f);
}

TEST_F(CameraMoveXYTest, TheArrivalCallbackRunsOnce) {
  Make();
  int reached = 0;
  orvessa::CameraManager::Instance()->SetOnDistanceReached([&] { ++reached; });
  mover_->SetIdealPos({30, 0, 30}, true);
  StepFrames(40);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(Pivot()->LocalPosition(), Vector3(30, 0, 30));
}

}  // namespace
