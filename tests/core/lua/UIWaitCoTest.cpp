#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/UIWaitCo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "support/PlayerFixture.h"

namespace {

// The component whose timer it is.
class TimerOwner : public engine::Behaviour {
  ENGINE_COMPONENT(TimerOwner)
};

const engine::TypeInfo& TimerOwner::StaticType() {
  static const engine::TypeInfo type("UIWaitCoTestOwner", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TimerOwner>(); });
  return type;
}

class UIWaitCo : public testing_support::PlayerFixture {
 protected:
  UIWaitCo() : owner_(engine::SceneObject::Create("owner")->AddComponent<TimerOwner>()) {}

  // Steps `frames` frames; runs `action` during the tick phase of frame `at` (1-based).
  void StepWith(int frames, int at, const std::function<void()>& action) {
    for (int frame = 1; frame <= frames; ++frame) {
      if (frame == at && action) {
        auto once = std::make_shared<bool>(false);
        hooks_.push_back(Player().AddPhaseHook(engine::FramePhase::Tick, [once, action] {
          if (!std::exchange(*once, true)) action();
        }));
      }
      Step();
      if (fired_ && firedAt_ < 0) firedAt_ = frame;
    }
  }

  engine::RoutineHandle Start(float seconds) {
    return orvessa::UIWaitCo::TimeCallback(owner_, seconds, [this] { fired_ = true; });
  }

  TimerOwner* owner_;
  bool fired_ = false;
  int firedAt_ = -1;
  std::vector<int> hooks_;
};

// A 0.1 s timer (5 frames of 0.02 s); something happens to its owner during a frame's ticks.
TEST_F(UIWaitCo, TimerEndsUnfiredOnceItsOwnerIsSeenOff) {
  struct Case {
    const char* name;
    int at;
    std::function<void(TimerOwner*)> happen;
    int firedAt;  // -1: never
  };
  const Case cases[] = {
      {"nothing", 0, nullptr, 5},
      {"owner disabled", 2, [](TimerOwner* o) { o->SetEnabled(false); }, -1},
      {"owner disabled for one frame", 2,
       [this](TimerOwner* o) {
         o->SetEnabled(false);
         hooks_.push_back(
             Player().AddPhaseHook(engine::FramePhase::EndFrame, [o] { o->SetEnabled(true); }));
       },
       -1},
      {"owner disabled on the frame it is due", 5, [](TimerOwner* o) { o->SetEnabled(false); }, -1},
      {"object deactivated and activated again", 2,
       [](TimerOwner* o) {
         o->GetSceneObject()->SetActive(false);
         o->GetSceneObject()->SetActive(true);
       },
       -1},
      {"owner destroyed", 2, [](TimerOwner* o) { engine::DestroyImmediate(o); }, -1},
      {"owner destroy pending", 5, [](TimerOwner* o) { engine::Destroy(o->GetSceneObject()); }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner_ = engine::SceneObject::Create("owner")->AddComponent<TimerOwner>();
    fired_ = false;
    firedAt_ = -1;
    ASSERT_TRUE(Start(0.1f));
    TimerOwner* owner = owner_;
    StepWith(8, c.at, [&c, owner] { c.happen(owner); });
    EXPECT_EQ(firedAt_, c.firedAt);
    for (int hook : hooks_) Player().RemovePhaseHook(hook);
    hooks_.clear();
  }
}

TEST_F(UIWaitCo, ZeroSecondsFiresOnALaterStep) {
  ASSERT_TRUE(Start(0.0f));
  EXPECT_FALSE(fired_);
  StepWith(1, 0, nullptr);
  EXPECT_EQ(firedAt_, 1);
}

TEST_F(UIWaitCo, TimerStandsStillWhileTheTimeScaleIsZero) {
  ASSERT_TRUE(Start(0.3f));
  engine::Time::SetTimeScale(0.0f);
  StepWith(60, 0, nullptr);
  EXPECT_FALSE(fired_);
  engine::Time::SetTimeScale(1.0f);
  firedAt_ = -1;
  StepWith(20, 0, nullptr);
  EXPECT_EQ(firedAt_, 15) << "the same frame as a plain 0.3 s wait";
}

TEST_F(UIWaitCo, StoppedByHandleNeverFires) {
  const engine::RoutineHandle handle = Start(0.04f);
  owner_->StopRoutine(handle);
  StepWith(5, 0, nullptr);
  EXPECT_FALSE(fired_);
}

TEST_F(UIWaitCo, MissingOwnerEmptyCallbackAndInactiveOwnerAreRefused) {
  EXPECT_FALSE(orvessa::UIWaitCo::TimeCallback(nullptr, 0.1f, [] {}));
  EXPECT_TRUE(log_.Contains("UIWaitCo.TimeCallback: there is no owner component"));
  EXPECT_FALSE(orvessa::UIWaitCo::TimeCallback(owner_, 0.1f, nullptr));
  EXPECT_TRUE(log_.Contains("UIWaitCo.TimeCallback: the callback is empty"));
  owner_->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(Start(0.1f));
  EXPECT_TRUE(log_.Contains("is inactive"));
  StepWith(10, 0, nullptr);
  EXPECT_FALSE(fired_);
}

}  // namespace
