#include "battle/CScreenShakes.h"

#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/KECameraFollow.h"
#include "core/lua/ObjectArray.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaState.h"
#include "support/PlayerFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using engine::Vector3;
using orvessa::CScreenShakes;

constexpr float kShakeTolerance = 1e-4f;
// The frame delta is 0.02 s and one move lasts 0.03 s: after one frame a move is 2/3 of the way.
constexpr float kOneFrameShare = 0.02f / 0.03f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kShakeTolerance);
  EXPECT_NEAR(actual.y, expected.y, kShakeTolerance);
  EXPECT_NEAR(actual.z, expected.z, kShakeTolerance);
}

// A finish callback that writes down the game time of each call.
struct FinishRecord {
  std::vector<double> calls;
  CScreenShakes::Callback Delegate() {
    return CScreenShakes::Callback(
        [this](const orvessa::ObjectArray&) { calls.push_back(engine::Time::TimeAsDouble()); });
  }
};

class ScreenShakeTest : public testing_support::PlayerFixture {
 protected:
  static constexpr Vector3 kRest{1.0f, 2.0f, 3.0f};

  ScreenShakeTest() {
    camera_ = engine::SceneObject::Create("ShakeCamera");
    camera_->GetTransform()->SetLocalPosition(kRest);
    shakes_ = camera_->AddComponent<CScreenShakes>();
    // The component shakes once with its resting settings when it starts; let that finish.
    StepFrames(15);
  }
  ~ScreenShakeTest() override {
    if (camera_) engine::DestroyImmediate(camera_);
  }

  Vector3 Position() const { return camera_->GetTransform()->LocalPosition(); }
  // Game seconds from now.
  double After(double seconds) const { return engine::Time::TimeAsDouble() + seconds; }

  engine::SceneObject* camera_ = nullptr;
  CScreenShakes* shakes_ = nullptr;
};

TEST_F(ScreenShakeTest, TheLastConstructedComponentIsTheInstance) {
  EXPECT_EQ(CScreenShakes::_instance, shakes_);
  engine::SceneObject* other = engine::SceneObject::Create("Other");
  auto* second = other->AddComponent<CScreenShakes>();
  EXPECT_EQ(CScreenShakes::_instance, second);
  engine::DestroyImmediate(other);
  EXPECT_EQ(CScreenShakes::_instance, nullptr);

  // Without an instance the static members refuse with a warning and nothing happens.
  log_.Clear();
  CScreenShakes::Play(1.0f, 0, 1);
  CScreenShakes::Stop();
  EXPECT_TRUE(log_.Contains("no screen shake component"));
  Step();
  ExpectNear(Position(), kRest);
}

// One move out over 0.03 s, back at rest, and the finish reported 0.2 s after the start, for
// every form of Play. The strength scales the offset.
TEST_F(ScreenShakeTest, OneLoopMovesOutReturnsAndFinishesAtTheFinishDelay) {
  struct Case {
    const char* name;
    std::function<void(FinishRecord&)> play;
    Vector3 step;  // the offset times the strength
    bool reportsFinish;
  };
  const std::vector<Case> cases = {
      {"strength, index, loop", [](FinishRecord&) { CScreenShakes::Play(2.0f, 1, 1); },
       Vector3{0.0f, 2.0f, 0.0f}, false},
      {"callback, delay",
       [](FinishRecord& record) { CScreenShakes::Play(std::any(record.Delegate()), 0.0f); },
       Vector3{0.0f, 0.0f, 1.0f}, true},
      {"callback, delay, strength",
       [](FinishRecord& record) { CScreenShakes::Play(std::any(record.Delegate()), 0.0f, 3.0f); },
       Vector3{0.0f, 0.0f, 3.0f}, true},
      {"callback, delay, strength, loop",
       [](FinishRecord& record) {
         CScreenShakes::Play(std::any(record.Delegate()), 0.0f, 0.5f, 1);
       },
       Vector3{0.0f, 0.0f, 0.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shakes_->_offset = Vector3{0.0f, 0.0f, 1.0f};
    FinishRecord record;
    const double finishAt = After(0.2);
    c.play(record);
    EXPECT_TRUE(shakes_->IsEnabled());
    Step();
    ExpectNear(Position(), kRest + c.step * kOneFrameShare);
    Step();
    ExpectNear(Position(), kRest);
    EXPECT_TRUE(shakes_->IsEnabled());
    StepFrames(9);
    EXPECT_FALSE(shakes_->IsEnabled());
    if (c.reportsFinish) {
      ASSERT_EQ(record.calls.size(), 1u);
      EXPECT_NEAR(record.calls[0], finishAt, kFrameDelta + 1e-6);
    }
    StepFrames(15);
    EXPECT_EQ(record.calls.size(), c.reportsFinish ? 1u : 0u);
  }
}

// Yoyo loops: out and back in turns, 0.03 s each, then at rest.
TEST_F(ScreenShakeTest, LoopsGoOutAndBackInTurns) {
  shakes_->_offset = Vector3{1.0f, 0.0f, 0.0f};
  CScreenShakes::Play(std::any{}, 0.0f, 1.0f, 4);
  // Frame by frame (0.02 s each): the share of the way out.
  const float shares[] = {kOneFrameShare, 1.0f - 0.01f / 0.03f, 0.0f,
                          kOneFrameShare, 1.0f - 0.01f / 0.03f, 0.0f};
  for (float share : shares) {
    Step();
    ExpectNear(Position(), kRest + Vector3{share, 0.0f, 0.0f});
  }
  StepFrames(3);
  ExpectNear(Position(), kRest);
}

// Loop -1 shakes on and never reports a finish until stopped; the stop reports it once.
TEST_F(ScreenShakeTest, AnEndlessShakeRunsUntilStopped) {
  shakes_->_offset = Vector3{1.0f, 0.0f, 0.0f};
  FinishRecord record;
  CScreenShakes::Play(std::any(record.Delegate()), 0.0f, 1.0f, -1);
  bool movedLate = false;
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    if (frame > 20 && std::fabs(Position().x - kRest.x) > kShakeTolerance) movedLate = true;
  }
  EXPECT_TRUE(movedLate);
  EXPECT_TRUE(record.calls.empty());
  EXPECT_TRUE(shakes_->IsEnabled());

  CScreenShakes::Stop();
  EXPECT_EQ(record.calls.size(), 1u);
  EXPECT_FALSE(shakes_->IsEnabled());
  // The move was killed where it stood; nothing moves afterwards.
  const Vector3 stoppedAt = Position();
  StepFrames(20);
  ExpectNear(Position(), stoppedAt);
  EXPECT_EQ(record.calls.size(), 1u);
}

// A stop cancels the finish step the stopped shake had scheduled: the stopped shake reports
// once, and an endless shake started after it is not switched off by that old step.
TEST_F(ScreenShakeTest, AStopLeavesNoFinishStepBehind) {
  shakes_->_offset = Vector3{1.0f, 0.0f, 0.0f};
  FinishRecord first;
  FinishRecord endless;
  CScreenShakes::Play(std::any(first.Delegate()), 0.0f, 1.0f, 1);
  StepFrames(2);
  CScreenShakes::Stop();
  EXPECT_EQ(first.calls.size(), 1u);
  CScreenShakes::Play(std::any(endless.Delegate()), 0.0f, 1.0f, -1);
  StepFrames(20);
  EXPECT_EQ(first.calls.size(), 1u);
  EXPECT_TRUE(endless.calls.empty());
  EXPECT_TRUE(shakes_->IsEnabled());
  // Still shaking: a new request is refused and answered at once.
  FinishRecord refused;
  CScreenShakes::Play(std::any(refused.Delegate()), 0.0f);
  EXPECT_EQ(refused.calls.size(), 1u);
  CScreenShakes::Stop();
  EXPECT_EQ(endless.calls.size(), 1u);
}

// With a follow component the offset itself is the step whatever the strength, the transform
// stays where it is and the follow offset ends at zero.
TEST_F(ScreenShakeTest, AFollowComponentIsShakenWithoutTheStrength) {
  engine::SceneObject* rig = engine::SceneObject::Create("FollowRig");
  auto* follow = rig->AddComponent<orvessa::KECameraFollow>();
  CScreenShakes::SetCameraFollowCtrl(follow);
  EXPECT_EQ(shakes_->_followCtrl.Get(), follow);
  shakes_->_offset = Vector3{0.0f, 1.0f, 0.5f};
  for (float strength : {1.0f, 5.0f}) {
    SCOPED_TRACE(strength);
    FinishRecord record;
    CScreenShakes::Play(std::any(record.Delegate()), 0.0f, strength, 1);
    Step();
    ExpectNear(follow->offset, Vector3{0.0f, 1.0f, 0.5f} * kOneFrameShare);
    ExpectNear(Position(), kRest);
    Step();
    ExpectNear(follow->offset, Vector3{});
    StepFrames(10);
    EXPECT_EQ(record.calls.size(), 1u);
  }
  engine::DestroyImmediate(rig);
}

// An endless shake of a follow component ends with the shake component: the follow offset is
// left alone once the component is destroyed.
TEST_F(ScreenShakeTest, DestroyingTheComponentEndsItsMove) {
  engine::SceneObject* rig = engine::SceneObject::Create("FollowRig");
  auto* follow = rig->AddComponent<orvessa::KECameraFollow>();
  CScreenShakes::SetCameraFollowCtrl(follow);
  shakes_->_offset = Vector3{1.0f, 0.0f, 0.0f};
  CScreenShakes::Play(std::any{}, 0.0f, 1.0f, -1);
  StepFrames(3);
  engine::DestroyImmediate(camera_);
  camera_ = nullptr;
  follow->offset = Vector3{0.0f, 7.0f, 0.0f};
  StepFrames(10);
  ExpectNear(follow->offset, Vector3{0.0f, 7.0f, 0.0f});
  engine::DestroyImmediate(rig);
}

// Only the program's Callback delegate is called; any other value is kept and the shake runs
// and finishes without calling it.
TEST_F(ScreenShakeTest, ACallbackThatIsNoDelegateIsNeverCalled) {
  shakes_->_offset = Vector3{1.0f, 0.0f, 0.0f};
  int calls = 0;
  const std::function<void()> plainFunction = [&calls] { ++calls; };
  for (const std::any& callback :
       {std::any(plainFunction), std::any(7), std::any(std::string("done")), std::any{}}) {
    CScreenShakes::Play(callback, 0.0f, 1.0f, 1);
    Step();
    EXPECT_GT(Position().x, kRest.x);
    StepFrames(12);
    EXPECT_FALSE(shakes_->IsEnabled());
    shakes_->DoFinishCallback();
  }
  EXPECT_EQ(calls, 0);
}

// An index outside the list (negative or too large) keeps the offset from before.
TEST_F(ScreenShakeTest, AnIndexOutsideTheListKeepsTheOffset) {
  struct Case {
    int index;
    Vector3 expectedOffset;
  };
  const Case cases[] = {
      {-1, Vector3{0.0f, 0.0f, 2.0f}},
      {3, Vector3{0.0f, 0.0f, 2.0f}},
      {1000, Vector3{0.0f, 0.0f, 2.0f}},
      {0, Vector3{1.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    shakes_->_offset = Vector3{0.0f, 0.0f, 2.0f};
    CScreenShakes::Play(1.0f, c.index, 1);
    ExpectNear(shakes_->_offset, c.expectedOffset);
    Step();
    ExpectNear(Position(), kRest + c.expectedOffset * kOneFrameShare);
    StepFrames(12);
  }
}

// A request that arrives while a shake runs (at once or after its delay) starts nothing and
// calls its own callback then; the running shake keeps its settings and reports its own finish.
TEST_F(ScreenShakeTest, ARequestDuringAShakeIsAnsweredAtOnce) {
  struct Case {
    const char* name;
    float delay;
    int framesUntilAnswered;
  };
  const Case cases[] = {{"no delay", 0.0f, 0}, {"a delay of 0.05 s", 0.05f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shakes_->_offset = Vector3{1.0f, 0.0f, 0.0f};
    FinishRecord running;
    FinishRecord request;
    const double runningFinish = After(0.2);
    CScreenShakes::Play(std::any(running.Delegate()), 0.0f, 1.0f, 1);
    CScreenShakes::Play(std::any(request.Delegate()), c.delay, 9.0f, 1);
    StepFrames(c.framesUntilAnswered);
    EXPECT_EQ(request.calls.size(), 1u);
    EXPECT_TRUE(running.calls.empty());
    StepFrames(12);
    EXPECT_EQ(request.calls.size(), 1u);
    ASSERT_EQ(running.calls.size(), 1u);
    EXPECT_NEAR(running.calls[0], runningFinish, kFrameDelta + 1e-6);
    EXPECT_FALSE(shakes_->IsEnabled());
  }
  // The strength 9 of the refused requests never moved the camera further than 1.
  ExpectNear(Position(), kRest);
}

// The scripts reach the statics on the class table and the instance's members; a script
// function as the callback is kept and never called.
TEST_F(ScreenShakeTest, ScriptsPlayAndStopThroughTheClassTable) {
  lua::LuaState lua;
  testing_support::GameScriptScope scripts(lua, true);
  testing_support::RunChunk(lua, R"(
    called = false
    local shakes = CScreenShakes._instance
    shakes._offsetList = {{x = 0, y = 0, z = 3}}
    CScreenShakes.Play(1, 0, 1)
    offset = shakes._offset
    count = #shakes._offsetList
  )");
  EXPECT_NEAR(lua.GetGlobal("offset").AsTable().Get("z").AsNumber(), 3.0, kShakeTolerance);
  EXPECT_EQ(lua.GetGlobal("count").AsInteger(), 1);
  Step();
  ExpectNear(Position(), kRest + Vector3{0.0f, 0.0f, 3.0f * kOneFrameShare});
  StepFrames(12);

  testing_support::RunChunk(lua, R"(
    CScreenShakes.Play(function() called = true end, 0.1, 2, -1)
  )");
  StepFrames(4);
  ExpectNear(Position(), kRest);
  Step();
  EXPECT_TRUE(shakes_->IsEnabled());
  testing_support::RunChunk(lua, "CScreenShakes.Stop()");
  EXPECT_FALSE(shakes_->IsEnabled());
  StepFrames(12);
  EXPECT_FALSE(lua.GetGlobal("called").AsBool());

  const auto handle =
      testing_support::RunChunk(lua, "return CScreenShakes._instance:DoShakes(nil, 0, 1, 1)");
  ASSERT_EQ(handle.size(), 1u);
  EXPECT_GT(handle[0].AsInteger(), 0);
  EXPECT_TRUE(shakes_->IsEnabled());
}

}  // namespace
