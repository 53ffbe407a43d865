/*
 * Checks a sprite fader by stepping 0.02 s frames and reading the sprites' alpha and the number of
 * end events. Starting a fade drops the listeners, so a test that counts the end listens after
 * FadeIn or FadeOut.
 */
#include "overlays/AnimS_FadeSimple.h"

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/time/Time.h"

namespace {

using engine::SpriteRenderer;
using orvessa::AnimS_FadeSimple;

// A fader over a list of two tinted sprites and one missing entry, fading over 0.2 s
// (10 frames).
class AnimS_FadeSimpleTest : public orvessa_testing::ScriptFixture {
 protected:
  AnimS_FadeSimpleTest() {
    for (SpriteRenderer*& sprite : sprites_) {
      sprite = Make("Sprite", symbol_)->AddComponent<SpriteRenderer>();
      sprite->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    }
    fade_ = symbol_->AddComponent<AnimS_FadeSimple>();
    fade_->_fadeInTimeout = 0.2f;
    fade_->_componentMode = AnimS_FadeSimple::ComponentMode::SpriteArray;
    // The missing entry sits between the sprites, so Alpha(1) shows that the fader passes over it
    // rather than stopping there.
    fade_->_spriteArray = {sprites_[0], nullptr, sprites_[1]};
    // This listener is there to be dropped by the first fade; if it stayed, finished_ would reach
    // 2.
    fade_->OnFadeFinished().AddListener([this] { ++finished_; });
  }
  // The time scale is global, so it is restored for the tests that follow.
  ~AnimS_FadeSimpleTest() override {
    engine::Time::SetTimeScale(1.0f);
    engine::DestroyImmediate(symbol_);
  }

  float Alpha(int index) const { return sprites_[index]->GetColor().a; }
  int Listen() {
    return fade_->OnFadeFinished().AddListener([this] { ++finished_; });
  }

  engine::SceneObject* symbol_ = Make("Symbol");
  SpriteRenderer* sprites_[2] = {};
  AnimS_FadeSimple* fade_ = nullptr;
  int finished_ = 0;
};

TEST_F(AnimS_FadeSimpleTest, AFadeInStartsFromZeroRunsOverTheTimeoutAndRaisesItsEndOnce) {
  fade_->FadeIn();
  EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
  EXPECT_EQ(fade_->OnFadeFinished().ListenerCount(), 0) << "starting a fade drops the listeners";
  Listen();
  // Five frames are 0.1 s of 0.2 s, hence half the alpha.
  StepFrames(5);
  EXPECT_NEAR(Alpha(0), 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(sprites_[0]->GetColor().r, 0.2f) << "only the alpha is written";
  // Eleven frames in all make 0.22 s, past the timeout even if the summed frame times round short.
  StepFrames(6);
  EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
  EXPECT_EQ(finished_, 1);
  StepFrames(5);
  EXPECT_EQ(finished_, 1) << "an ended fade is idle";
}

TEST_F(AnimS_FadeSimpleTest, AFadeFollowsScaledTime) {
  engine::Time::SetTimeScale(0.5f);
  fade_->FadeIn();
  // Ten frames at half speed count as 0.1 s; unscaled time would have brought the alpha to 1.
  StepFrames(10);
  EXPECT_NEAR(Alpha(0), 0.5f, 1e-3f);
  EXPECT_EQ(finished_, 0);
}

TEST_F(AnimS_FadeSimpleTest, AFadeOutThatInterruptsAFadeInGoesOnFromTheTimeGone) {
  fade_->FadeIn();
  Listen();
  StepFrames(5);
  fade_->FadeOut();
  EXPECT_NEAR(Alpha(0), 0.5f, 1e-3f) << "the alpha is left alone until the next frame";
  Listen();
  // The timer goes on from 0.1 s to 0.12 s, so the alpha is 1 - 0.12 / 0.2 = 0.4. A restarted
  // timer would give 0.9.
  Step();
  EXPECT_NEAR(Alpha(0), 0.4f, 1e-3f);
  StepFrames(5);
  EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
  EXPECT_EQ(finished_, 1) << "only the listener added after the fade-out runs";
}

TEST_F(AnimS_FadeSimpleTest, GoingBackToThePoolStopsTheFadeAtZeroWithoutListeners) {
  fade_->FadeIn();
  Listen();
  StepFrames(5);
  fade_->OnUnSpawn();
  EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
  EXPECT_EQ(fade_->OnFadeFinished().ListenerCount(), 0);
  // Fifteen frames are longer than a whole fade, so one still running would show in the alpha.
  StepFrames(15);
  EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
  EXPECT_EQ(finished_, 0);
  // The next fade starts a fresh timer.
  fade_->FadeIn();
  // Had the timer kept its earlier 0.1 s, these five frames would end at 1 instead of 0.5.
  StepFrames(5);
  EXPECT_NEAR(Alpha(0), 0.5f, 1e-3f);
}

// Both sprites are named "Sprite", and the checks rely on Find returning the first one made.
TEST_F(AnimS_FadeSimpleTest, ScriptsFadeAndListenForTheEnd) {
  const auto results = Run(R"(
    local fade = AnimS_FadeSimple.New(SceneObject.New('Marker'))
    fade._fadeInTimeout = 0.1
    fade._componentMode = AnimS_FadeSimple.ComponentMode.SpriteArray
    fade._spriteArray = {SceneObject.Find('Sprite'):GetComponent('SpriteRenderer')}
    fade:FadeOut()
    ended = 0
    fade.OnFadeFinished:AddListener(function() ended = ended + 1 end)
    return #fade._spriteArray, fade._fadeInTimeout
  )");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_NEAR(results[1].AsNumber(), 0.1, 1e-6);
  // The 0.1 s timeout, which also times a fade-out, takes five frames; the sixth leaves room for
  // rounding.
  StepFrames(6);
  EXPECT_EQ(Global("ended").AsInteger(), 1);
  EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
  // The marker is not under symbol_, so the fixture's destructor would not remove it.
  Run("Object.DestroyImmediate(SceneObject.Find('Marker'))");
}

}  // namespace
