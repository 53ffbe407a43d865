#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/settings/TweenHelper.h"
#include "device/sound/SelfAudioPlayer.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/tween/Tweens.h"
#include "support/PlayerFixture.h"

namespace orvessa_testing {
namespace {

using orvessa::SelfAudioPlayer;
using orvessa::TweenHelper;

// A "BGM" object with an audio source playing a 30 s clip at volume 0.4, and a player.
class SelfAudioPlayerTest : public testing_support::PlayerFixture {
 protected:
  SelfAudioPlayerTest() {
    object_ = engine::SceneObject::Create("BGM");
    source_ = object_->AddComponent<engine::AudioSource>();
    source_->SetPlayOnAwake(false);
    source_->SetClip(engine::AudioClip::Create("start", 44100 * 30, 2, 44100));
    source_->SetVolume(0.4f);
    source_->Play();
    player_ = object_->AddComponent<SelfAudioPlayer>();
  }
  ~SelfAudioPlayerTest() override {
    if (object_) engine::DestroyImmediate(object_.Get());
  }

  engine::Ref<engine::SceneObject> object_;
  engine::Ref<engine::AudioSource> source_;
  engine::Ref<SelfAudioPlayer> player_;
};

class SelfAudioPlayerEnd : public SelfAudioPlayerTest,
                           public ::testing::WithParamInterface<bool> {};

// The fade's end, with and without destroyOnStop: another tween of the transform (a move that
// was running) is killed only when the object goes.
TEST_P(SelfAudioPlayerEnd, StopsTheSourceAndOnlyADestroyKillsTheTransformsTweens) {
  {
    const bool destroy = GetParam();
    player_->destroyOnStop = destroy;
    bool moveKilled = false;
    engine::Transform* transform = object_->GetTransform();
    auto move = engine::tween::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 100.0f);
    move->SetTarget(transform).OnKill([&moveKilled] { moveKilled = true; });
    player_->StopSound();
    StepFrames(24);
    ASSERT_TRUE(source_);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_GT(source_->Volume(), 0.0f);
    StepFrames(2);
    EXPECT_EQ(static_cast<bool>(object_), !destroy);
    EXPECT_EQ(moveKilled, destroy);
    if (!destroy) {
      EXPECT_FALSE(source_->IsPlaying());
      EXPECT_FALSE(source_->Clip());
      EXPECT_FLOAT_EQ(source_->Volume(), 0.0f);
      move->Kill();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DestroyOnStop, SelfAudioPlayerEnd, ::testing::Bool());

// The fade runs under the id of the transform's moves: killing those stops it where it is.
TEST_F(SelfAudioPlayerTest, KillingTheTransformsMovesStopsTheFade) {
  player_->StopSound();
  StepFrames(10);
  const float reached = source_->Volume();
  EXPECT_NEAR(reached, 0.6f, 0.05f);
  ASSERT_EQ(
      TweenHelper::FindTween(object_->GetTransform(), TweenHelper::ETweenType::ETT_Move).size(),
      1u);
  TweenHelper::KillTweener(object_->GetTransform(), TweenHelper::ETweenType::ETT_Move, false);
  StepFrames(40);
  ASSERT_TRUE(object_);
  EXPECT_FLOAT_EQ(source_->Volume(), reached);
  EXPECT_TRUE(source_->IsPlaying());
}

// A second stop starts the fade afresh from full volume, and only one fade runs.
TEST_F(SelfAudioPlayerTest, ASecondStopRestartsTheFade) {
  player_->destroyOnStop = false;
  player_->StopSound();
  StepFrames(20);
  player_->StopSound();
  EXPECT_FLOAT_EQ(source_->Volume(), 1.0f);
  EXPECT_EQ(
      TweenHelper::FindTween(object_->GetTransform(), TweenHelper::ETweenType::ETT_Move).size(),
      1u);
  StepFrames(20);
  EXPECT_TRUE(source_->IsPlaying());
  StepFrames(6);
  EXPECT_FALSE(source_->IsPlaying());
}

// Without an audio source on the object both operations warn once and do nothing more.
TEST_F(SelfAudioPlayerTest, WithoutAnAudioSourceEachOperationWarns) {
  engine::DestroyImmediate(source_.Get());
  player_->StopSound();
  player_->audioPath = "";
  StepFrames(30);
  EXPECT_EQ(log_.CountContaining("Not found AudioSource component!\n"), 1);
  EXPECT_TRUE(object_);
}

}  // namespace
}  // namespace orvessa_testing
