/*
 * Checks the play cycle shared by the tween components, using a probe that tweens a float owned by
 * the test. A play may first wait out InvokeTime, then builds a sequence through AddAnim, reports
 * its begin, and on completion reports that and lets go of the sequence. The fixture logs begins
 * as 'b' and completions as 'c' in one list, so the tests can compare their order. Probes sit
 * under a common target and start when their object is activated; frames last 0.02 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/tween/Tweens.h"
#include "support/PlayerFixture.h"
#include "ui/components/Anim_NBase.h"

namespace {

using engine::SceneObject;
using orvessa::Anim_NBase;
using orvessa::TweenHelper;

// A kind that tweens a number held on the test's side from 0 to 1.
class ProbeAnim : public Anim_NBase {
  ENGINE_COMPONENT(ProbeAnim)

 public:
  // Must be set before the first play, since AddAnim writes through it unchecked, and must outlive
  // the tween.
  float* value = nullptr;
  // Counts the sequences built, which shows whether a wait has ended even when no value has moved
  // yet.
  int builds = 0;
  TweenHelper::ETweenType TweenType() const override { return TweenHelper::ETweenType::ETT_Color; }

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override {
    ++builds;
    // The lambdas capture this copy of the pointer and not the component, so the tween can run on
    // after the probe is destroyed. The write of 0 makes every play start from the same value.
    float* v = value;
    *v = 0.0f;
    auto tween =
        engine::tween::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, duration);
    tween->SetEase(ease).SetTarget(target);
    sequence.Join(tween);
  }
};

const engine::TypeInfo& ProbeAnim::StaticType() {
  static const engine::TypeInfo type("ProbeAnim", &Anim_NBase::StaticType(),
                                     [] { return std::make_unique<ProbeAnim>(); });
  return type;
}

class Anim_NBaseTest : public testing_support::PlayerFixture {
 protected:
  // The probes go while the values and lists their tweens and listeners write still exist.
  ~Anim_NBaseTest() override {
    engine::DestroyImmediate(target_);
    // The time scale is global, and some tests set it to 0; later tests would stand still without
    // this.
    engine::Time::SetTimeScale(1.0f);
  }

  // A probe under `target`, made on an inactive object so that nothing plays before the test
  // has set it up; its object is activated by Activate().
  ProbeAnim* MakeProbe(SceneObject* target, float* value) {
    // The listeners are attached while the object is still inactive, so the begin of a play
    // started by activation is logged too.
    SceneObject* holder = SceneObject::Create("Probe");
    holder->GetTransform()->SetParent(target->GetTransform(), false);
    holder->SetActive(false);
    auto* probe = holder->AddComponent<ProbeAnim>();
    probe->value = value;
    probe->OnAnimBegin().AddListener([this] { events.push_back('b'); });
    probe->OnAnimComplete().AddListener([this] { events.push_back('c'); });
    return probe;
  }
  static void Activate(ProbeAnim* probe) { probe->GetSceneObject()->SetActive(true); }

  SceneObject* target_ = SceneObject::Create("Target");
  // -1 is a value the tween never produces, so it marks a probe that has not built anything.
  float value_ = -1.0f;
  float other_ = 0.0f;
  int completions_ = 0;
  std::vector<float> seenAtBegin_;
  std::vector<char> events;
};

TEST_F(Anim_NBaseTest, WakeTakesTheParentAsTargetAndAPlayWithoutInvokeTimeStartsAtOnce) {
  ProbeAnim* probe = MakeProbe(target_, &value_);
  Activate(probe);
  EXPECT_EQ(probe->Target(), target_->GetTransform());
  EXPECT_TRUE(probe->AnimSequence());
  // The id is made from target and tween type alone, so two probes on one target share it.
  EXPECT_EQ(probe->AnimSequence()->GetId(),
            TweenHelper::GenId(target_->GetTransform(), TweenHelper::ETweenType::ETT_Color));
  EXPECT_EQ(events, std::vector<char>{'b'});
  StepFrames(60);
  EXPECT_FLOAT_EQ(value_, 1.0f);
  EXPECT_EQ(events, (std::vector<char>{'b', 'c'}));
  EXPECT_FALSE(probe->AnimSequence());
}

TEST_F(Anim_NBaseTest, AnIndependentTimedStartRunsOnRealTimeWhileGameTimeStands) {
  ProbeAnim* probe = MakeProbe(target_, &value_);
  probe->InvokeTime = 0.5f;
  probe->IndependentUpdate = true;
  probe->Duration = 0.2f;
  engine::Time::SetTimeScale(0.0f);
  Activate(probe);
  EXPECT_GT(probe->InvokeTimeEndTick(), 0.0);
  StepFrames(24);  // 0.48 s
  EXPECT_EQ(probe->builds, 0);
  // Now 0.52 s, past the 0.5 s wait. The 0.2 s tween that follows also runs at time scale 0, so
  // IndependentUpdate covers the play as well as the wait.
  StepFrames(2);
  EXPECT_EQ(probe->builds, 1);
  EXPECT_DOUBLE_EQ(probe->InvokeTimeEndTick(), 0.0);
  StepFrames(12);
  EXPECT_FLOAT_EQ(value_, 1.0f);
  EXPECT_EQ(events, (std::vector<char>{'b', 'c'}));
}

TEST_F(Anim_NBaseTest, AScaledTimedStartWaitsWhileGameTimeStands) {
  ProbeAnim* probe = MakeProbe(target_, &value_);
  probe->InvokeTime = 0.5f;
  engine::Time::SetTimeScale(0.0f);
  Activate(probe);
  // 0.8 s of real time would have ended the wait, but none of it counts at scale 0. The 27 frames
  // after the scale is restored give 0.54 s.
  StepFrames(40);
  EXPECT_EQ(probe->builds, 0);
  engine::Time::SetTimeScale(1.0f);
  StepFrames(27);
  EXPECT_EQ(probe->builds, 1);
}

TEST_F(Anim_NBaseTest, PlayingDuringTheWaitRestartsItAndStoppingMeansNothingPlays) {
  ProbeAnim* probe = MakeProbe(target_, &value_);
  probe->InvokeTime = 0.1f;
  Activate(probe);
  StepFrames(3);
  probe->PlayAnim();  // the wait starts again: 0.1 s from here
  // 0.08 s since the restart. Counted from the first play it would be 0.14 s, and the probe would
  // already have built.
  StepFrames(4);
  EXPECT_EQ(probe->builds, 0);
  StepFrames(2);
  EXPECT_EQ(probe->builds, 1);

  probe->Replay();
  StepFrames(2);
  // Stops 0.04 s into the new wait, which clears the end tick, so the 0.4 s that follow start
  // nothing.
  probe->StopAnim();
  StepFrames(20);
  EXPECT_EQ(probe->builds, 1);
  EXPECT_DOUBLE_EQ(probe->InvokeTimeEndTick(), 0.0);
}

TEST_F(Anim_NBaseTest, ASecondPlayCompletesTheFirstOnlyWithFinishLastAnim) {
  for (const bool finish : {true, false}) {
    SCOPED_TRACE(finish ? "finish" : "no finish");
    events.clear();
    ProbeAnim* probe = MakeProbe(target_, &value_);
    probe->FinishLastAnim = finish;
    Activate(probe);
    StepFrames(5);
    // Read after 0.1 s to prove that the first play was still under way when the second one came.
    const float halfWay = value_;
    seenAtBegin_.clear();
    // Added after the first begin, so it hears only the second. It records the value at that
    // moment, which shows that AddAnim runs before the begin is reported.
    probe->OnAnimBegin().AddListener([this] { seenAtBegin_.push_back(value_); });
    probe->DoAnim();
    if (finish) {
      EXPECT_EQ(events, (std::vector<char>{'b', 'c', 'b'}));
    } else {
      EXPECT_EQ(events, (std::vector<char>{'b', 'b'}));
    }
    // The new play has reset the value after the old one ended at its end (or stood).
    ASSERT_EQ(seenAtBegin_.size(), 1u);
    EXPECT_FLOAT_EQ(seenAtBegin_[0], 0.0f);
    EXPECT_LT(halfWay, 1.0f);
    EXPECT_TRUE(probe->AnimSequence());
    // A cancel ends the play without a completion: the count of 'c' stays at 1 from the finished
    // first play, or at 0.
    probe->CancelAnim();
    EXPECT_FALSE(probe->AnimSequence());
    EXPECT_EQ(std::count(events.begin(), events.end(), 'c'), finish ? 1 : 0);
  }
}

TEST_F(Anim_NBaseTest, SameTypeKillsAnotherComponentsTweenOnlyWhenItHeldASequence) {
  ProbeAnim* first = MakeProbe(target_, &value_);
  ProbeAnim* second = MakeProbe(target_, &other_);
  second->AnimExcType = Anim_NBase::EAnimExclusiveType::EAET_SameType;
  // Keeps the second probe's own old play from being completed when it plays again.
  second->FinishLastAnim = false;
  Activate(first);
  StepFrames(2);
  Activate(second);  // holds nothing yet: both run side by side
  EXPECT_TRUE(first->AnimSequence());
  EXPECT_TRUE(first->AnimSequence()->IsActive());
  StepFrames(2);
  second->DoAnim();  // now it held one: every tween of the type on the target dies
  EXPECT_FALSE(first->AnimSequence());
  EXPECT_TRUE(second->AnimSequence());
  // The killed tween must neither move on nor jump to its end, so the value is compared with this
  // one 60 frames later.
  const float stood = value_;
  StepFrames(60);
  EXPECT_FLOAT_EQ(value_, stood);
  EXPECT_FLOAT_EQ(other_, 1.0f);
}

TEST_F(Anim_NBaseTest, AnEndlessLoopNeverCompletesAndIsNoLoop) {
  ProbeAnim* probe = MakeProbe(target_, &value_);
  probe->Duration = 0.1f;
  probe->SetLoop(true, -1);
  // A loop count of -1 reads as no loop although the flag is on; IsLoop is true for the flag with
  // a count of 3.
  EXPECT_FALSE(probe->IsLoop());
  Activate(probe);
  // 2 s are twenty rounds of 0.1 s, and none of them reports a completion.
  StepFrames(100);
  EXPECT_EQ(events, std::vector<char>{'b'});
  EXPECT_TRUE(probe->AnimSequence());
  probe->SetLoop(true, 3);
  EXPECT_TRUE(probe->IsLoop());
  probe->SetLoop(false, 3);
  EXPECT_FALSE(probe->IsLoop());
}

TEST_F(Anim_NBaseTest, DisablingStopsAPlayOnlyWithPlayOnStart) {
  ProbeAnim* probe = MakeProbe(target_, &value_);
  Activate(probe);
  StepFrames(3);
  probe->SetEnabled(false);
  EXPECT_FALSE(probe->AnimSequence());
  EXPECT_FLOAT_EQ(value_, 1.0f);  // completed on the way out
  EXPECT_EQ(events, (std::vector<char>{'b', 'c'}));

  events.clear();
  ProbeAnim* manual = MakeProbe(target_, &other_);
  manual->PlayOnStart = false;
  Activate(manual);
  EXPECT_EQ(manual->builds, 0);
  manual->PlayAnim();
  manual->SetEnabled(false);
  // With PlayOnStart off, the disable leaves the sequence alone, and the tween reaches 1 while the
  // component is disabled.
  EXPECT_TRUE(manual->AnimSequence());
  StepFrames(60);
  EXPECT_FLOAT_EQ(other_, 1.0f);
}

TEST_F(Anim_NBaseTest, ReplayFromTheCompletionGivesOneCompletionPerPlayAndKeepsTheNewSequence) {
  ProbeAnim* probe = MakeProbe(target_, &value_);
  probe->Duration = 0.1f;
  probe->OnAnimComplete().AddListener([this, probe] {
    // The first two completions replay and the third does not, which gives three builds in all.
    if (++completions_ < 3) probe->Replay();
  });
  Activate(probe);
  // A play of 0.1 s takes 5 frames; the sixth is spare, and the next play is then still running.
  StepFrames(6);
  EXPECT_EQ(completions_, 1);
  // The finished sequence's kill came after the replay and left the new one in place.
  ASSERT_TRUE(probe->AnimSequence());
  EXPECT_TRUE(probe->AnimSequence()->IsActive());
  StepFrames(6);
  EXPECT_EQ(completions_, 2);
  StepFrames(6);
  EXPECT_EQ(completions_, 3);
  EXPECT_EQ(probe->builds, 3);
  EXPECT_FALSE(probe->AnimSequence());
  EXPECT_FALSE(probe->IsCallingComplete());
}

TEST_F(Anim_NBaseTest, APlayWithoutTargetIsAnErrorAndTweensNothing) {
  // Has no parent, so waking finds no target to take.
  SceneObject* lone = SceneObject::Create("Lone");
  lone->SetActive(false);
  auto* probe = lone->AddComponent<ProbeAnim>();
  probe->value = &value_;
  Activate(probe);
  EXPECT_TRUE(log_.Contains("no target"));
  EXPECT_EQ(probe->builds, 0);
  EXPECT_FALSE(probe->AnimSequence());
  // This probe was not made by MakeProbe, so no listener was added to it.
  EXPECT_TRUE(probe->IsEmptyOnAnimComplete());
}

TEST_F(Anim_NBaseTest, TheSequenceTakesDelayAndEaseAndADestroyedComponentIsNotCalledBack) {
  ProbeAnim* probe = MakeProbe(target_, &value_);
  probe->SetDelay(0.1f);
  probe->EaseType = engine::tween::Ease::InQuad;
  probe->PlayOnStart = false;  // so that destroying it does not stop the play
  Activate(probe);
  probe->PlayAnim();
  EXPECT_FLOAT_EQ(probe->AnimSequence()->Delay(), 0.1f);
  StepFrames(4);
  // 0.08 s is still within the delay. The value is 0 and no longer -1 because AddAnim wrote it
  // when the sequence was built.
  EXPECT_FLOAT_EQ(value_, 0.0f);
  engine::Destroy(probe);
  StepFrames(80);
  // The tween outlives its component and still reaches the end, but the missing 'c' shows that the
  // completion is no longer reported.
  EXPECT_FLOAT_EQ(value_, 1.0f);
  EXPECT_EQ(events, std::vector<char>{'b'});
}

}  // namespace
