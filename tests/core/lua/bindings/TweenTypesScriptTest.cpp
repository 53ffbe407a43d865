#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/tween/Tweens.h"

namespace orvessa_testing {
namespace {

// The tweening library as the scripts reach it. Frames are 0.02 s.
class TweenTypesScript : public ScriptFixture {
 protected:
  ~TweenTypesScript() override { engine::tween::Tweens::SetTimeScale(1.0f); }
};

TEST_F(TweenTypesScript, AScriptTweensAValueInASequenceAndHearsItsActions) {
  Run(R"(
    value, completions, kills, updates = 0, 0, 0, 0
    local tween = Tweens.To(function() return value end, function(v) value = v end, 1, 0.1)
    tween.Ease = Tweens.Ease.Linear
    tween:OnUpdate(function() updates = updates + 1 end)
    sequence = Tweens.Sequence()
    sequence:Append(tween)
    sequence:AppendInterval(0.04)
    sequence.Id = 'script-seq'
    sequence:SetLoops(2, Tweens.LoopType.Yoyo)
    sequence:OnComplete(function() completions = completions + 1 end)
    sequence:OnKill(function() kills = kills + 1 end)
    inner = tween
  )");
  StepFrames(3);
  auto midway =
      Run("return value, sequence.IsPlaying, #Tweens.TweensById('script-seq'), inner.IsNested");
  EXPECT_NEAR(midway[0].AsNumber(), 0.6, 1e-4);
  EXPECT_TRUE(midway[1].AsBool());
  EXPECT_EQ(midway[2].AsInteger(), 1);
  EXPECT_TRUE(midway[3].AsBool());

  StepFrames(11);  // two loops of 0.14 s
  auto done = Run("return value, completions, kills, sequence.IsActive, sequence.Duration");
  EXPECT_FLOAT_EQ(static_cast<float>(done[0].AsNumber()), 0.0f);
  EXPECT_EQ(done[1].AsInteger(), 1);
  EXPECT_EQ(done[2].AsInteger(), 1);
  EXPECT_FALSE(done[3].AsBool());
  EXPECT_NEAR(done[4].AsNumber(), 0.14, 1e-6);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(TweenTypesScript, KillsPausesAndTimeScaleByIdAndTarget) {
  Run(R"(
    a, b = 0, 0
    target = SceneObject.New('Tweened')
    local ta = Tweens.To(function() return a end, function(v) a = v end, 1, 0.1)
    ta.Ease = Tweens.Ease.Linear
    ta:SetTarget(target)
    local tb = Tweens.To(function() return b end, function(v) b = v end, 1, 0.1)
    tb.Ease = Tweens.Ease.Linear
    tb.Id = 'b'
    paused = Tweens.Pause(target)
  )");
  StepFrames(2);
  auto held =
      Run("return a, b, Tweens.IsTweening(target), Tweens.Play(target), Tweens.IsTweening(target)");
  EXPECT_DOUBLE_EQ(held[0].AsNumber(), 0.0);
  EXPECT_NEAR(held[1].AsNumber(), 0.4, 1e-4);
  EXPECT_FALSE(held[2].AsBool());
  EXPECT_EQ(held[3].AsInteger(), 1);
  EXPECT_TRUE(held[4].AsBool());

  auto killed = Run(R"(
    local n = Tweens.Kill(target, true)
    local m = Tweens.Kill('b')
    Tweens.TimeScale = 0.5
    return n, m, a, Tweens.ActiveCount(), Tweens.TimeScale, Tweens.Validate()
  )");
  EXPECT_EQ(killed[0].AsInteger(), 1);
  EXPECT_EQ(killed[1].AsInteger(), 1);
  EXPECT_DOUBLE_EQ(killed[2].AsNumber(), 1.0);
  EXPECT_EQ(killed[3].AsInteger(), 0);
  EXPECT_DOUBLE_EQ(killed[4].AsNumber(), 0.5);
  EXPECT_EQ(killed[5].AsInteger(), 0);
  // A number outside the ease list changes nothing (a warning line says so).
  EXPECT_EQ(Run("local s = Tweens.Sequence(); s.Ease = 36; return s.Ease")[0].AsInteger(), 1);
  // The killed tweens let go of their script functions in the next tween phase.
  Step();
}

}  // namespace
}  // namespace orvessa_testing
