#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTypes.h"
#include "ui/window/DelayClickButton.h"

namespace orvessa_testing {
namespace {

using orvessa::DelayClickButton;

// A button whose press reaches its DelayClickButton through a template listener, as windows
// wire it; a window script attaches its handler with KEGUITools.AddClick, so the clicks the
// test sees are the ones that reach the script.
class DelayClickButtonTest : public ScriptFixture {
 protected:
  DelayClickButtonTest() {
    engine::ui::RegisterUiTypes();
    Run("function printd(text) end");
  }

  void TearDown() override {
    engine::DestroyImmediate(object_);
    ScriptFixture::TearDown();
  }

  DelayClickButton* Make(float delay, float tolerance) {
    object_ = engine::SceneObject::Create("Btn");
    button_ = object_->AddComponent<engine::ui::Button>();
    auto* delayed = object_->AddComponent<DelayClickButton>();
    delayed->delay = delay;
    delayed->clickTolerance = tolerance;
    button_->OnClick().AddPersistentListener(
        {engine::Ref<engine::Component>(delayed), "Press", {}, engine::ListenerMode::Constant});
    state_.SetGlobal("Btn", lua::Value(object_));
    Run(R"(
      clicks = 0
      KEGUITools.AddClick(Btn, function(self, button, arg)
        assert(self == 't' and button == Btn:GetComponent('Button') and arg == 1)
        clicks = clicks + 1
      end, 't', false, 1)
    )");
    Step();  // the first tick works out the tolerance
    start_ = engine::Time::RealtimeSinceStartupAsDouble();
    return delayed;
  }

  // A click is due once its delay has passed: on the first tick after it, never before.
  static ::testing::Matcher<double> ClickAt(double due) {
    return ::testing::AllOf(::testing::Gt(due), ::testing::Le(due + kFrameDelta + 1e-6));
  }

  double Elapsed() const { return engine::Time::RealtimeSinceStartupAsDouble() - start_; }
  int64_t Clicks() { return Global("clicks").AsInteger(); }

  // Steps frames until `until` seconds after the start, noting when each click arrived.
  void StepUntil(double until) {
    while (Elapsed() < until - 1e-6) {
      const int64_t before = Clicks();
      Step();
      if (Clicks() != before) clickTimes_.push_back(Elapsed());
    }
  }

  engine::SceneObject* object_ = nullptr;
  engine::ui::Button* button_ = nullptr;
  double start_ = 0.0;
  std::vector<double> clickTimes_;
};

TEST_F(DelayClickButtonTest, OnePressPerToleranceIsAcceptedAndClicksAfterItsDelay) {
  DelayClickButton* delayed = Make(0.2f, 0.5f);
  EXPECT_FLOAT_EQ(delayed->actualTolernace, 0.3f);
  // Presses at 0 and 0.1 s give one click 0.2 s after the first; one at 0.45 s falls in the
  // tolerance and is ignored; one at 0.55 s is accepted and clicks 0.2 s later.
  std::vector<double> pressed;
  for (double at : {0.0, 0.1, 0.45, 0.55}) {
    StepUntil(at);
    pressed.push_back(Elapsed());
    button_->Press();
  }
  StepUntil(1.5);
  EXPECT_THAT(clickTimes_,
              ::testing::ElementsAre(ClickAt(pressed[0] + 0.2), ClickAt(pressed[3] + 0.2)));
  EXPECT_EQ(delayed->invokeTime, 0.0f);  // idle again
}

TEST_F(DelayClickButtonTest, WithoutToleranceAPressAcceptedBeforeTheClickReplacesIt) {
  DelayClickButton* delayed = Make(0.6f, 0.5f);
  EXPECT_FLOAT_EQ(delayed->actualTolernace, 0.0f);
  button_->Press();
  StepUntil(0.3);
  button_->Press();  // pending: ignored
  // 0.65 s pass without a frame, so the first click has not fired when the next press comes.
  Clock().AdvanceMonotonic(0.35);
  button_->Press();
  const double second = Elapsed();
  StepUntil(2.0);
  EXPECT_THAT(clickTimes_, ::testing::ElementsAre(ClickAt(second + 0.6)));
}

TEST_F(DelayClickButtonTest, AnIdleButtonTakesAPressRightAfterStartUp) {
  // Real time is still below the delay: an idle button has no click pending all the same.
  DelayClickButton* delayed = Make(0.6f, 0.5f);
  ASSERT_LT(engine::Time::RealtimeSinceStartup(), delayed->delay);
  button_->Press();
  StepUntil(1.0);
  EXPECT_THAT(clickTimes_, ::testing::ElementsAre(ClickAt(0.6)));
}

TEST_F(DelayClickButtonTest, AFailingListenerIsReportedAndTheClickStillCountsAsFired) {
  DelayClickButton* delayed = Make(0.2f, 0.5f);
  int calls = 0;
  delayed->onClick.AddListener([&calls] {
    ++calls;
    throw std::runtime_error("listener broke");
  });
  button_->Press();
  StepUntil(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(clickTimes_.size(), 1u);  // the script's handler ran before the failing one
  EXPECT_TRUE(log_.Contains("listener broke"));
}

}  // namespace
}  // namespace orvessa_testing
