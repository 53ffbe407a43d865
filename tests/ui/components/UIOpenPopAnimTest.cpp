#include <gtest/gtest.h>

#include <string>

#include "core/lua/ScriptFixture.h"

namespace orvessa_testing {
namespace {

// A window root "Root" with the opening component on "Opener" (woken once its fields are
// set), its two pops on "Pop1" and "Pop2", each scaling a target of its own ("Target1",
// "Target2"). `calls` counts the calls of the script function `opened`.
class UIOpenPopAnimTest : public ScriptFixture {
 protected:
  UIOpenPopAnimTest() {
    Run(R"(
      local function pop(n)
        local target = SceneObject.New('Target' .. n)
        local holder = SceneObject.New('Pop' .. n)
        holder.Transform:SetParent(target.Transform, false)
        holder:SetActive(false)
        local scale = Anim_NScale.New(holder)
        scale.PlayOnStart = false
        holder:SetActive(true)
        return scale
      end
      root = SceneObject.New('Root')
      local holder = SceneObject.New('Opener')
      holder:SetActive(false)
      opener = UIOpenPopAnim.New(holder)
      opener.anim_NScale1, opener.anim_NScale2 = pop(1), pop(2)
      opener.animTragetTransform = root.Transform
      holder:SetActive(true)
      calls = 0
      function opened() calls = calls + 1 end
    )");
  }
  void TearDown() override {
    Run(R"(
      for _, name in ipairs({'Root', 'Opener', 'Target1', 'Target2'}) do
        Object.DestroyImmediate(SceneObject.Find(name))
      end
      opener, opened = nil, nil
      collectgarbage()
    )");
    ScriptFixture::TearDown();
  }
  int64_t Calls() { return Global("calls").AsInteger(); }
  double ScaleX(const std::string& name) {
    return Run("return SceneObject.Find('" + name + "').Transform.LocalScale.x")[0].AsNumber();
  }
};

TEST_F(UIOpenPopAnimTest, TheScriptIsCalledOnceAfterDelayPlusDurationWhateverThePops) {
  // The root opens from nothing.
  EXPECT_DOUBLE_EQ(ScaleX("Root"), 0.0);
  // Pops of 0.1 s each, the first after 0.1 s: both are over long before the call.
  Run("opener:DisplayUIPopAnim(0, 1.2, 0.1, 0.1, 0.5, 1, 0, 0.1, 0.2, 0.3, opened)");
  EXPECT_TRUE(Global("opener").AsObject());
  EXPECT_TRUE(Run("return opener.bFlag")[0].AsBool());
  EXPECT_DOUBLE_EQ(ScaleX("Target1"), 0.0);
  StepFrames(12);
  EXPECT_NEAR(ScaleX("Target1"), 1.2, 1e-5);
  // The first pop's completion started the second one from its own start scale.
  EXPECT_GE(ScaleX("Target2"), 0.5);
  EXPECT_LT(ScaleX("Target2"), 1.0);
  StepFrames(6);
  EXPECT_NEAR(ScaleX("Target2"), 1.0, 1e-5);
  // 0.5 s of game time is 25 frames of 0.02 s; the float sum may take one frame more.
  StepFrames(6);  // 24 frames in all
  EXPECT_EQ(Calls(), 0);
  StepFrames(2);
  EXPECT_EQ(Calls(), 1);
  EXPECT_FALSE(Run("return opener.bFlag")[0].AsBool());
  EXPECT_DOUBLE_EQ(Run("return opener.timer")[0].AsNumber(), 0.0);
  StepFrames(50);
  EXPECT_EQ(Calls(), 1);
}

TEST_F(UIOpenPopAnimTest, ANewOpeningOrOverTimerDropsThePendingCall) {
  Run("opener:DisplayUIPopAnim(0, 1, 0, 0.1, 0, 1, 0, 0.1, 0.2, 0.3, opened)");
  StepFrames(20);
  // Asked again: the wait starts over.
  Run("opener:DisplayUIPopAnim(0, 1, 0, 0.1, 0, 1, 0, 0.1, 0.1, 0.1, opened)");
  StepFrames(9);
  EXPECT_EQ(Calls(), 0);
  StepFrames(3);
  EXPECT_EQ(Calls(), 1);

  Run("opener:DisplayUIPopAnim(0, 1, 0, 0.1, 0, 1, 0, 0.1, 0.1, 0.1, opened) opener:OverTimer()");
  StepFrames(30);
  EXPECT_EQ(Calls(), 1);

  // Without its second pop the component only drops the pending call: nothing scales.
  Run("opener:DisplayUIPopAnim(0, 1, 0, 0.1, 0, 1, 0, 0.1, 0.1, 0.1, opened)");
  StepFrames(2);
  Run("opener.anim_NScale2 = nil");
  Run("opener:DisplayUIPopAnim(0, 1, 0, 0.1, 0, 1, 0, 0.1, 0.1, 0.1, opened)");
  StepFrames(30);
  EXPECT_EQ(Calls(), 1);
  Run(R"(
    SceneObject.Find('Target1').Transform.LocalScale = Vector3.New(3, 3, 3)
    opener:DisplayUIPopAnim(0, 1, 0, 0.1, 0, 1, 0, 0.1, 0.1, 0.1, opened)
  )");
  StepFrames(30);
  EXPECT_EQ(Calls(), 1);
  EXPECT_DOUBLE_EQ(ScaleX("Target1"), 3.0);
}

TEST_F(UIOpenPopAnimTest, AFailingFunctionIsReportedAndAFunctionMayAskForTheNextOpening) {
  Run(R"(
    function broken() error('opening broke') end
    opener:DisplayUIPopAnim(0, 1, 0, 0.1, 0, 1, 0, 0.1, 0, 0.1, broken)
  )");
  StepFrames(6);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].message.find("opening broke"), std::string::npos);
  EXPECT_FALSE(Run("return opener.bFlag")[0].AsBool());

  // The call clears the pending flag before it runs, so a chained opening keeps its own call.
  Run(R"(
    function chained()
      calls = calls + 1
      if calls == 1 then opener:DisplayUIPopAnim(0, 1, 0, 0.1, 0, 1, 0, 0.1, 0, 0.1, opened) end
    end
    opener:DisplayUIPopAnim(0, 1, 0, 0.1, 0, 1, 0, 0.1, 0, 0.1, chained)
  )");
  StepFrames(12);
  EXPECT_EQ(Calls(), 2);
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(UIOpenPopAnimTest, TheRootKeepsItsScaleWhenItIsNotToStartFromZero) {
  Run(R"(
    local other = SceneObject.New('Other')
    local holder = SceneObject.New('Opener2')
    holder:SetActive(false)
    local keep = UIOpenPopAnim.New(holder)
    keep.animTragetTransform = other.Transform
    keep.isStartRootUIZero = false
    holder:SetActive(true)
  )");
  EXPECT_DOUBLE_EQ(ScaleX("Other"), 1.0);
  Run(R"(
    Object.DestroyImmediate(SceneObject.Find('Other'))
    Object.DestroyImmediate(SceneObject.Find('Opener2'))
  )");
}

}  // namespace
}  // namespace orvessa_testing
