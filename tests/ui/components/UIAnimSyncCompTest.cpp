#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "ui/components/UIAnimSyncComp.h"

namespace {

using engine::ParticleSystem;
using engine::SceneObject;
using engine::skeletal::SkeletonAnimation;
using engine::skeletal::SkeletonData;
using engine::skeletal::SkeletonGraphic;
using orvessa::UIAnimSyncComp;

// An inactive effect: a skeleton graphic whose skeleton has "idle" (1 s) and "hit", two
// particle systems already run for a while and stopped, and the synchroniser over them
// looping `clip`.
class UIAnimSyncCompTest : public orvessa_testing::ScriptFixture {
 protected:
  ~UIAnimSyncCompTest() override {
    if (effect_) engine::DestroyImmediate(effect_);
  }

  UIAnimSyncComp* MakeSync(const std::string& clip, bool resetParticles) {
    effect_ = Make("Effect");
    effect_->SetActive(false);
    graphic_ = Make("Skin", effect_)->AddComponent<SkeletonGraphic>();
    graphic_->SetSkeletonData(std::make_shared<SkeletonData>(
        std::vector<SkeletonAnimation>{{"idle", 1.0f}, {"hit", 0.3f}}));
    graphic_->SetSkeletonTime(7.0f);
    for (int i = 0; i < 2; ++i) {
      auto* particles = Make("Fx" + std::to_string(i), effect_)->AddComponent<ParticleSystem>();
      particles->Simulate(3.0f);
      particles->Stop();
      particles_.push_back(particles);
    }
    auto* sync = effect_->AddComponent<UIAnimSyncComp>();
    sync->skeletonGraphic = graphic_;
    sync->clipName = clip;
    sync->particleList = {particles_[0], nullptr, particles_[1]};
    sync->enableResetParticleTime = resetParticles;
    return sync;
  }

  int Listeners() const { return graphic_->GetAnimationState()->CompleteListenerCount(); }

  SceneObject* effect_ = nullptr;
  SkeletonGraphic* graphic_ = nullptr;
  std::vector<ParticleSystem*> particles_;
};

// At start the next frame's end loops the clip on track 0 from 0 (the graphic initialised
// first) and restarts the particles from 0; each end of a loop then puts the particles' time
// back to 0 only with enableResetParticleTime, without restarting a stopped one.
TEST_F(UIAnimSyncCompTest, TheClipAndTheParticlesStartTogetherAndStayInStep) {
  struct Case {
    bool resetParticles;
    float afterLoop;  // the particles' time after a loop end, 0.4 s after their restart
  };
  for (const Case& c : {Case{true, 0.0f}, Case{false, 0.4f}}) {
    particles_.clear();
    UIAnimSyncComp* sync = MakeSync("idle", c.resetParticles);
    effect_->SetActive(true);
    EXPECT_FALSE(graphic_->IsValid()) << "nothing before the frame's end";
    Step();
    EXPECT_TRUE(sync->isInit);
    EXPECT_FALSE(sync->needRefresh);
    ASSERT_TRUE(graphic_->IsValid());
    const auto entry = graphic_->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetAnimation().name, "idle");
    EXPECT_TRUE(entry->GetLoop());
    EXPECT_FLOAT_EQ(graphic_->GetSkeletonTime(), 0.0f);
    EXPECT_FALSE(graphic_->IsInSetupPose());
    for (ParticleSystem* particles : particles_) {
      EXPECT_TRUE(particles->IsPlaying());
      EXPECT_FLOAT_EQ(particles->GetTime(), 0.0f);
      particles->Simulate(0.4f);
    }
    particles_[1]->Stop();
    StepFrames(49);  // the loop ends at 1 s of track time
    EXPECT_FLOAT_EQ(particles_[0]->GetTime(), 0.4f);
    StepFrames(2);
    for (ParticleSystem* particles : particles_) {
      EXPECT_FLOAT_EQ(particles->GetTime(), c.afterLoop) << c.resetParticles;
    }
    EXPECT_FALSE(particles_[1]->IsPlaying());
    engine::DestroyImmediate(effect_);
    effect_ = nullptr;
  }
}

// Disabling removes the completion listener; each later enable restarts the loop with one
// listener again.
TEST_F(UIAnimSyncCompTest, EachEnableRestartsTheLoopWithOneListener) {
  UIAnimSyncComp* sync = MakeSync("idle", true);
  effect_->SetActive(true);
  Step();
  EXPECT_EQ(Listeners(), 1);
  StepFrames(30);
  effect_->SetActive(false);
  EXPECT_EQ(Listeners(), 0);
  effect_->SetActive(true);
  EXPECT_TRUE(sync->needRefresh);
  Step();
  EXPECT_EQ(Listeners(), 1);
  EXPECT_NEAR(graphic_->GetAnimationState()->GetCurrent(0)->GetTrackTime(), 0.0, 1e-6);
  sync->Refresh();  // by hand: the listener is replaced, not added
  EXPECT_EQ(Listeners(), 1);
}

// A clip the skeleton lacks, or no graphic, skips the animation; the particles restart.
TEST_F(UIAnimSyncCompTest, AMissingClipOrGraphicStillRestartsTheParticles) {
  for (const bool withGraphic : {true, false}) {
    particles_.clear();
    UIAnimSyncComp* sync = MakeSync("run", true);
    if (!withGraphic) sync->skeletonGraphic = nullptr;
    effect_->SetActive(true);
    Step();
    if (withGraphic) {
      ASSERT_TRUE(graphic_->IsValid());
      EXPECT_EQ(graphic_->GetAnimationState()->GetCurrent(0), nullptr);
      EXPECT_FLOAT_EQ(graphic_->GetSkeletonTime(), 7.0f);
      EXPECT_EQ(Listeners(), 0);
    }
    for (ParticleSystem* particles : particles_) {
      EXPECT_TRUE(particles->IsPlaying());
      EXPECT_FLOAT_EQ(particles->GetTime(), 0.0f);
    }
    effect_->SetActive(false);
    engine::DestroyImmediate(effect_);
    effect_ = nullptr;
  }
  EXPECT_TRUE(log_.Errors().empty());
}

// The scripts set the synchroniser up in its own forms and refresh it by hand.
TEST_F(UIAnimSyncCompTest, ScriptsSetItUpAndRefreshIt) {
  UIAnimSyncComp* sync = MakeSync("idle", false);
  effect_->SetActive(true);
  Step();
  state_.SetGlobal("sync", lua::Value(sync));
  Run(R"(
    local list = sync.particleList
    count = #list
    sync.particleList = {list[2]}
    sync.clipName = 'hit'
    sync.enableResetParticleTime = true
    sync:Refresh()
    clip = sync.clipName
  )");
  EXPECT_EQ(Global("count").AsInteger(), 2);
  EXPECT_EQ(Global("clip").AsString(), "hit");
  EXPECT_EQ(graphic_->GetAnimationState()->GetCurrent(0)->GetAnimation().name, "hit");
  ASSERT_EQ(sync->particleList.size(), 1u);
  EXPECT_EQ(sync->particleList[0].Get(), particles_[1]);
  EXPECT_NE(ErrorOf("sync.particleList = {sync}"), "");
}

}  // namespace
