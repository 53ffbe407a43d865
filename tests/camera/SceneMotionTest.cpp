#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraBounceHelper.h"
#include "camera/CameraMoveXY.h"
#include "camera/DispatcherScene.h"
#include "camera/MultiDragHelper.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "formations/TroopsGuidePath.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using engine::Vector3;

// A drag hook that notes each scene drag event as "<phase>@<finger>".
class DragHookProbe : public orvessa::MultiDragHelper {
  ENGINE_COMPONENT(DragHookProbe)

 public:
  std::vector<std::string> seen;
  void OnDragInScene(int state, const Vector3&, int dragFinger, const std::string& tip) override {
    seen.push_back(std::to_string(state) + "@" + std::to_string(dragFinger) + tip);
  }
};

const engine::TypeInfo& DragHookProbe::StaticType() {
  static const engine::TypeInfo type("DragHookProbe", &orvessa::MultiDragHelper::StaticType(),
                                     [] { return std::make_unique<DragHookProbe>(); });
  return type;
}
using orvessa::CameraMoveXY;

class SceneMotion : public dispatcher_test::DispatcherFixture {
 protected:
  ~SceneMotion() override {
    orvessa::SightManager::ResetStatics();
    orvessa::TroopsGuidePath::B_TROOP_DOWN = false;
  }

  void Make(const std::string& sceneFields = R"("noTapAfterSwipe": false)") {
    MakeScene(sceneFields);
    BindSceneScript();
    handler_ = MakeHandler("h");
    dispatcher_->AddUserHandler(handler_);
    mover_ = host_->GetTransform()->Find("Main")->GetSceneObject()->GetComponent<CameraMoveXY>();
    Step();
    SceneCalls();
  }
  static void DefineZoomTable() {
    orvessa::SightManager::SetZoomDefines(
        {{1, 25, 1, 1000}, {10, 25, 1, 5000}, {100, 25, 1, 9000}});
  }
  // Two fingers 100 px apart around the screen point of `world`, parting by 20 px a frame.
  void PinchAt(const Vector3& world) {
    const engine::Vector3 c = camera_->WorldToScreenPoint(world);
    auto at = [&](int finger, float half) {
      return std::to_string(finger) + " " + std::to_string(c.x + (finger ? half : -half)) + " " +
             std::to_string(c.y);
    };
    Play({{0, "touch-began " + at(0, 50)},
          {0, "touch-began " + at(1, 50)},
          {1, "touch-moved " + at(1, 60)},
          {2, "touch-moved " + at(1, 70)},
          {3, "touch-ended " + at(1, 70)},
          {3, "touch-ended " + at(0, 50)}});
  }
  void TapAt(const Vector3& world) {
    Play({{0, "touch-began 0 " + At(world)}, {1, "touch-ended 0 " + At(world)}});
  }
  // A drag over the ground from `from` to `to` in `steps` moves.
  void DragBetween(const Vector3& from, const Vector3& to, int steps = 4) {
    std::vector<std::pair<int, std::string>> lines = {{0, "touch-began 0 " + At(from)}};
    for (int i = 1; i <= steps; ++i) {
      lines.emplace_back(
          i, "touch-moved 0 " +
                 At(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
    }
    lines.emplace_back(steps + 1, "touch-ended 0 " + At(to));
    Play(lines);
  }
  // A quick 120 px stroke to the right from the screen point of `world`.
  void SwipeFrom(const Vector3& world) {
    const engine::Vector3 c = camera_->WorldToScreenPoint(world);
    auto at = [&](float dx) { return std::to_string(c.x + dx) + " " + std::to_string(c.y); };
    Play({{0, "touch-began 0 " + at(0)},
          {1, "touch-moved 0 " + at(60)},
          {2, "touch-moved 0 " + at(120)},
          {3, "touch-ended 0 " + at(120)}});
  }
  bool HandlerSaw(const std::string& call) {
    for (const std::string& seen : calls_) {
      if (seen == call) return true;
    }
    return false;
  }

  dispatcher_test::RecordingHandler* handler_ = nullptr;
  CameraMoveXY* mover_ = nullptr;
};

TEST_F(SceneMotion, ADragMovesThePivotAgainstTheFingerAndReachesEveryHandler) {
  Make();
  const Vector3 before = mover_->IdealPos();
  DragBetween({0, 0, 10}, {8, 0, 10});
  const Vector3 moved = mover_->IdealPos() - before;
  // The ground under the finger stays under it: the pivot moves the other way (further than the
  // 8 units of the first projection, as the camera follows it while the finger moves).
  EXPECT_LT(moved.x, -4.0f);
  EXPECT_GT(moved.x, -16.0f);
  EXPECT_NEAR(moved.z, 0.0f, 0.5f);
  const std::string calls = HandlerCalls();
  EXPECT_EQ(calls.rfind("h.OnPreDragStart h.OnDragStart h.OnDragInProgress", 0), 0U) << calls;
  EXPECT_EQ(calls.substr(calls.size() - std::string("h.OnDragEnd").size()), "h.OnDragEnd");
}

TEST_F(SceneMotion, TheDragHookHearsEveryDragEventWithItsFinger) {
  Make();
  auto* hook = engine::SceneObject::Create("Hook")->AddComponent<DragHookProbe>();
  Host().SetGloabl("HOOK", lua::Value(static_cast<engine::Object*>(hook)));
  Lua("SceneManager.Instance.MultiDragger = HOOK");
  EXPECT_EQ(dispatcher_->MultiDragger(), hook);
  DragBetween({0, 0, 10}, {8, 0, 10}, 2);
  ASSERT_GE(hook->seen.size(), 3U);
  EXPECT_EQ(hook->seen.front(), "1@0");
  EXPECT_EQ(hook->seen[1], "2@0");
  EXPECT_EQ(hook->seen.back(), "4@0");
  Lua("HOOK = nil");
}

TEST_F(SceneMotion, AHandlerThatFreezesTheCameraBeforeTheStartKeepsItStillForTheWholeDrag) {
  Make();
  handler_->onPreDragStart = [this] { Lua("SceneManager.Instance.FrezonCamera = true"); };
  const Vector3 before = mover_->IdealPos();
  DragBetween({0, 0, 10}, {8, 0, 10});
  EXPECT_EQ(mover_->IdealPos(), before);
  EXPECT_TRUE(dispatcher_->FrezonCamera());
  EXPECT_TRUE(HandlerSaw("h.OnDragStart"));
  EXPECT_TRUE(HandlerSaw("h.OnDragInProgress"));
  EXPECT_TRUE(HandlerSaw("h.OnDragEnd"));
}

// With multi-hit casts on, the start hands over the hits of the finger down (the castle and the
// ground), later phases a fresh cast (the ground only, the finger having left the castle).
TEST_F(SceneMotion, TheDragStartCarriesTheHitsOfTheFingerDown) {
  Make();
  Lua("SceneManager.Instance:SetMutilCast(2, true)");
  EXPECT_TRUE(dispatcher_->EnableMutilCast());
  DragBetween({0, 2, 20}, {-10, 0, 5}, 2);
  EXPECT_EQ(HandlerCalls(),
            "h.OnPreDragStart[2] h.OnDragStart[2] h.OnDragInProgress[1] h.OnDragEnd[1]");
  EXPECT_EQ(orvessa::SceneManager::GetMutilHits(nullptr), "Null");
  const orvessa::RaycastHitList none;
  EXPECT_EQ(orvessa::SceneManager::GetMutilHits(&none), "Empty");
  dispatcher_->SetMutilCast(2, false);
  DragBetween({0, 2, 20}, {-10, 0, 5}, 2);
  EXPECT_EQ(HandlerCalls(), "h.OnPreDragStart h.OnDragStart h.OnDragInProgress h.OnDragEnd");
}

// Until the zoom table exists a pinch does nothing at all; afterwards it reaches the handlers and
// blocks taps, drags and finger events for 0.5 s after its last event.
TEST_F(SceneMotion, APinchBlocksTapsAndFingerEventsForHalfASecond) {
  Make();
  Lua("SceneManager.Instance.fingerActionEvent.Add(function() end)");
  PinchAt({0, 0, 10});
  EXPECT_FALSE(HandlerSaw("h.OnPinch(1)"));
  HandlerCalls();
  TapAt({0, 2, 20});
  EXPECT_EQ(HandlerCalls(), "h.OnTap(Castle)");
  SceneCalls();

  DefineZoomTable();
  PinchAt({0, 0, 10});
  const std::string pinch = HandlerCalls();
  EXPECT_EQ(pinch.rfind("h.OnPinch(1)", 0), 0U) << pinch;
  EXPECT_NE(pinch.find("h.OnPinch(4)"), std::string::npos) << pinch;
  SceneCalls();       // the pinch's own finger downs came before it began
  TapAt({0, 2, 20});  // about 0.1 s after the pinch ended
  EXPECT_EQ(HandlerCalls(), "");
  EXPECT_EQ(SceneCalls(), "");  // no finger down or up either
  StepFrames(25);
  TapAt({0, 2, 20});
  EXPECT_EQ(HandlerCalls(), "h.OnTap(Castle)");
  EXPECT_NE(SceneCalls().find("OnFingerDownNothing"), std::string::npos);
}

TEST_F(SceneMotion, ASwipeSlidesTheCameraUnlessAMarchDragHasTheTouch) {
  Make();
  orvessa::TroopsGuidePath::B_TROOP_DOWN = true;
  SwipeFrom({0, 0, 10});
  EXPECT_FALSE(orvessa::TroopsGuidePath::B_TROOP_DOWN);
  EXPECT_TRUE(mover_->IsSliding());  // no slide
  HandlerCalls();
  TapAt({0, 2, 20});  // and no tap block
  EXPECT_EQ(HandlerCalls(), "h.OnTap(Castle)");

  SwipeFrom({0, 0, 10});
  EXPECT_FALSE(mover_->IsSliding());  // sliding
  // A swipe too short to count slides nothing.
  mover_->StopSlide();
  Lua("SceneManager.Instance:OnUserSwip({x = 0.05, y = 0}, 5000, {x = 640, y = 360})");
  Step();
  EXPECT_TRUE(mover_->IsSliding());
}

// After a swipe, the touch that stops its slide does not tap, nor does a touch lifted within
// 0.3 s of the next finger down; the scene starts with that block set.
TEST_F(SceneMotion, TapsAfterASwipeWaitForAFingerDownWithoutSlideAndTheReleaseTime) {
  Make(/*sceneFields=*/"");
  TapAt({0, 2, 20});  // the first finger down arms the release; this quick tap is still blocked
  EXPECT_EQ(HandlerCalls(), "");
  StepFrames(20);  // 0.4 s
  TapAt({0, 2, 20});
  EXPECT_EQ(HandlerCalls(), "h.OnTap(Castle)");

  SwipeFrom({0, 0, 10});
  ASSERT_FALSE(mover_->IsSliding());
  HandlerCalls();
  TapAt({0, 2, 20});  // stops the slide
  EXPECT_EQ(HandlerCalls(), "");
  TapAt({0, 2, 20});  // lifted 0.02 s after its finger down armed the release
  EXPECT_EQ(HandlerCalls(), "");
  StepFrames(20);
  TapAt({0, 2, 20});
  EXPECT_EQ(HandlerCalls(), "h.OnTap(Castle)");
}

// With mouse input only left-button drags count; the other buttons emulate a pinch.
TEST_F(SceneMotion, MouseDragsCountWithTheLeftButtonOnly) {
  Player().Inputs().SetTouchSupported(false);
  Make();
  for (const std::string button : {"right", "left"}) {
    const Vector3 before = mover_->IdealPos();
    Play({{0, "mouse-move " + At({0, 0, 10})},
          {1, "mouse-down " + button},
          {2, "mouse-move " + At({4, 0, 10})},
          {3, "mouse-move " + At({8, 0, 10})},
          {4, "mouse-up " + button}});
    const std::string calls = HandlerCalls();
    if (button == "right") {
      EXPECT_EQ(calls.find("Drag"), std::string::npos) << calls;
    } else {
      EXPECT_NE(calls.find("h.OnDragStart"), std::string::npos) << calls;
      EXPECT_NE(calls.find("h.OnDragEnd"), std::string::npos) << calls;
      EXPECT_LT(mover_->IdealPos().x, before.x - 2.0f);
    }
    mover_->StopSlide();
  }
}

TEST_F(SceneMotion, AGroundProjectionAboveTheHorizonMisses) {
  Make();
  engine::SceneObject* sky = camera_test::InstantiateText("Sky", R"({"format": 1, "root": {
    "name": "Sky", "transform": {"position": [0, 10, 0], "rotation": {"euler": [-30, 0, 0]}},
    "components": [{"type": "Camera"}]}})");
  ASSERT_NE(sky, nullptr);
  Host().SetGloabl("SKY",
                   lua::Value(static_cast<engine::Object*>(sky->GetComponent<engine::Camera>())));
  EXPECT_EQ(Lua(R"(
    local p = SceneManager.Instance:GetGroundPosFromTouch(SKY, Vector3.New(640, 360, 0))
    return string.format("%g,%g,%g", p.x, p.y, p.z))")
                .AsString(),
            "0,-1,0");
  // Looking down it meets the ground plane, 0.1 below zero.
  const Vector3 ground = dispatcher_->GetGroundPosFromTouch(camera_, {640, 360, 0});
  EXPECT_NEAR(ground.y, -0.1f, 1e-4f);
  Lua("SKY = nil");
}

// The bounce limits pull back only while the screen is untouched: they hear the dispatcher's
// finger actions and pinches once it exists, and forget it when switched off.
TEST_F(SceneMotion, BounceLimitsGoOffWhileFingersAreDownOrAPinchRuns) {
  auto* main = engine::SceneObject::Create("BounceCamera");
  auto* bounce = main->AddComponent<orvessa::CameraBounceHelper>();
  EXPECT_FALSE(bounce->IsRegistered());  // no dispatcher yet
  Make();
  bounce->SetDistFovBounce(engine::Rect(40, 0, 99960, 1));
  bounce->SetPanBounce(engine::Rect(-100, -100, 200, 200));
  EXPECT_TRUE(bounce->IsRegistered());  // the tick retried once the dispatcher woke
  bounce->SetEnableBounce(true);

  const std::string at = At({0, 0, 10});
  LoadInput({{0, "touch-began 0 " + at}, {4, "touch-ended 0 " + at}});
  StepFrames(2);
  EXPECT_FALSE(bounce->EnableBounce());
  StepFrames(5);
  EXPECT_TRUE(bounce->EnableBounce());

  DefineZoomTable();
  const engine::Vector3 c = camera_->WorldToScreenPoint({0, 0, 10});
  auto finger = [&](int id, float dx) {
    return std::to_string(id) + " " + std::to_string(c.x + dx) + " " + std::to_string(c.y);
  };
  LoadInput({{0, "touch-began " + finger(0, -50)},
             {0, "touch-began " + finger(1, 50)},
             {1, "touch-moved " + finger(1, 60)},
             {2, "touch-moved " + finger(1, 70)},
             {6, "touch-ended " + finger(1, 70)},
             {9, "touch-ended " + finger(0, -50)}});
  StepFrames(4);
  EXPECT_FALSE(bounce->EnableBounce());
  // The pinch is over once one finger lifts: the limits are back although a finger stays down.
  StepFrames(4);
  EXPECT_TRUE(bounce->EnableBounce());
  StepFrames(30);

  bounce->SetEnabled(false);
  EXPECT_FALSE(bounce->IsRegistered());
  bounce->SetEnableBounce(true);
  TapAt({0, 0, 10});
  EXPECT_TRUE(bounce->EnableBounce());  // a switched-off component hears no finger
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
