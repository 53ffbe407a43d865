/*
 * Plays clips on audio sources against a clock that the test moves by hand, and checks the
 * position, the voices and the end of play after each frame. A tick first advances real time and
 * then steps the player, which is when sources move on. Tests choose clip lengths and pitches so
 * that an end falls on a known tick. Listener pause and volume are static, so they have to be put
 * back for the next test. The last test copies a source through its serialized fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/ClockSource.h"
#include "support/PlayerFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::SceneObject;

constexpr int kRate = 44100;

// A player on a manual clock whose frames are a quarter second of game time; real time moves
// only through Tick (or the clock directly), so every expected position is exact in binary.
class AudioSourceTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.25;

  // clock_ is declared before player_ and so is ready when the options copy it. The fixture keeps
  // its own pointer to move the time afterwards.
  AudioSourceTest()
      : clock_(std::make_shared<engine::ManualClockSource>()),
        player_(engine::PlayerOptions{clock_, kFrame}) {}
  // The pause switch is static and would otherwise silence the tests that run after one that left
  // it on.
  ~AudioSourceTest() override { AudioListener::SetPaused(false); }

  // One frame in which real time also moves by `realSeconds`.
  void Tick(double realSeconds = kFrame) {
    // The clock moves before the step, so this very frame already sees the new time.
    clock_->AdvanceMonotonic(realSeconds);
    player_.Step();
  }

  // The cast cuts off a fraction, but the lengths used here are multiples of a quarter second and
  // give whole counts: 0.25 * 44100 is 11025.
  AudioClip* Clip(double seconds) {
    return AudioClip::Create("clip", static_cast<int>(seconds * kRate), 2, kRate);
  }

  // The clip is set after the component has been enabled, so play on awake finds nothing to start
  // and the test decides when to call Play.
  AudioSource* Source(double clipSeconds, float pitch = 1.0f, bool loop = false) {
    AudioSource* source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(Clip(clipSeconds));
    source->SetPitch(pitch);
    source->SetLoop(loop);
    return source;
  }

  // Declared first and so destroyed last: it still captures what the player logs while it is torn
  // down.
  testing_support::LogCapture log_;
  std::shared_ptr<engine::ManualClockSource> clock_;
  engine::Player player_;
};

struct DurationCase {
  float pitch;
  int playingTicks;  // ticks after which the source still plays; the next one stops it
};

// A one-second clip: it ends at the first tick at or after 1 / |pitch| real seconds.
const DurationCase kDurationCases[] = {
    {1.0f, 3}, {2.0f, 1}, {-2.0f, 1}, {0.5f, 7}, {4.0f, 0},
};

TEST_F(AudioSourceTest, NonLoopingSourceStopsOnceItsClipLengthHasPassed) {
  for (const DurationCase& c : kDurationCases) {
    SCOPED_TRACE(c.pitch);
    AudioSource* source = Source(1.0, c.pitch);
    source->Play();
    // At pitch 0.5 the clip takes 2 real seconds, or 8 ticks, so it plays through 7 and stops on
    // the next. At pitch 4 it is over after 0.25 seconds, so this loop does not run at all.
    for (int tick = 1; tick <= c.playingTicks; ++tick) {
      Tick();
      ASSERT_TRUE(source->IsPlaying()) << "tick " << tick;
      // A negative pitch counts up like a positive one: at -2 the first tick reads 0.5.
      EXPECT_FLOAT_EQ(source->Time(), tick * 0.25f * std::fabs(c.pitch));
    }
    Tick();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, LoopingSourceKeepsPlayingAndWrapsItsTime) {
  AudioSource* source = Source(0.75, 1.0f, true);
  source->Play();
  // The third tick reaches 0.75, exactly the clip length, and reads as 0 rather than as 0.75.
  const float expected[] = {0.25f, 0.5f, 0.0f, 0.25f, 0.5f, 0.0f, 0.25f};
  for (float time : expected) {
    Tick();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), time);
  }
  source->SetPitch(2.0f);
  Tick();  // 0.25 + 0.5
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  Tick(0.3);  // 0.6 of clip time
  // 0.3 has no exact binary form, unlike the quarter steps, so this comparison needs a tolerance.
  EXPECT_NEAR(source->Time(), 0.6f, 1e-6f);
}

TEST_F(AudioSourceTest, PlayPositionFollowsRealTimeNotTheFrameDelta) {
  AudioSource* source = Source(1.0);
  source->Play();
  // The player still steps a whole frame here; a source driven by the frame delta would be at 0.5
  // after the two ticks.
  Tick(0.0);  // game time moves, real time does not
  Tick(0.0);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
  Tick(0.5);
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);
  Tick(2.0);  // one long frame is not capped
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsTheSource) {
  AudioSource* source = Source(1.0);
  // Otherwise enabling the source again would start it, and the check after SetEnabled(true) would
  // fail.
  source->SetPlayOnAwake(false);
  source->Play();
  Tick();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
  source->SetEnabled(true);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  // Adds a second voice, so that deactivating the object is seen to end one-shots along with the
  // main voice.
  source->PlayOneShot(Clip(2.0));
  source->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->VoiceCount(), 0);

  // Play on an inactive source is refused.
  log_.Clear();
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(log_.Contains("cannot play while it is disabled or its object is inactive"));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceIsEnabled) {
  SceneObject* object = SceneObject::Create("music");
  // The object is made inactive first, so the clip can be set before the source is enabled for the
  // first time.
  object->SetActive(false);
  AudioSource* source = object->AddComponent<AudioSource>();
  source->SetClip(Clip(1.0));
  EXPECT_FALSE(source->IsPlaying());
  object->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  Tick();
  EXPECT_FLOAT_EQ(source->Time(), 0.25f);
}

TEST_F(AudioSourceTest, WithoutAClipPlayWarnsAndDoesNothing) {
  AudioSource* source = SceneObject::Create("silent")->AddComponent<AudioSource>();
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->PlayOneShot(nullptr);
  EXPECT_EQ(source->VoiceCount(), 0);
  // Exactly two lines, one for Play and one for PlayOneShot: the enable inside AddComponent, also
  // without a clip, adds no warning.
  ASSERT_EQ(log_.Lines().size(), 2u);
  for (const auto& line : log_.Lines()) {
    EXPECT_EQ(line.type, engine::LogType::Warning);
    EXPECT_NE(line.message.find("'silent' has no audio clip to play"), std::string::npos);
  }
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  AudioSource* source = Source(1.0);
  source->Play();
  Tick();
  source->Pause();
  Tick();
  Tick();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  EXPECT_FLOAT_EQ(source->Time(), 0.25f);
  // Play goes on from 0.25: two ticks bring it to 0.75, and the third reaches the clip's end at
  // 1.0. The two ticks spent paused do not count.
  source->UnPause();
  Tick();
  Tick();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.75f);
  Tick();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsAreExtraVoicesThatEndAfterTheirClip) {
  AudioSource* source = Source(1.0);
  source->PlayOneShot(Clip(0.5));
  EXPECT_TRUE(source->IsPlaying());
  source->Play();
  source->PlayOneShot(Clip(0.25));
  // The main voice and two one-shots. The 0.25 second one ends at the first tick and the 0.5
  // second one at the second, which leaves the main voice.
  EXPECT_EQ(source->VoiceCount(), 3);
  Tick();
  EXPECT_EQ(source->VoiceCount(), 2);
  Tick();
  EXPECT_EQ(source->VoiceCount(), 1);
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);  // the main voice went on unaffected

  source->PlayOneShot(Clip(5.0));
  // Stop also ends the one-shots, here one with 5 seconds to go.
  source->Stop();
  EXPECT_EQ(source->VoiceCount(), 0);
  EXPECT_FALSE(source->IsPlaying());

  // A one-shot alone keeps the source playing until it ends.
  source->PlayOneShot(Clip(0.5));
  Tick();
  EXPECT_TRUE(source->IsPlaying());
  Tick();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayWaitsInRealTimeBeforeMoving) {
  AudioSource* source = Source(1.0, 2.0f);
  // The delay is counted in real seconds and is not scaled by the pitch of 2: two ticks of 0.25
  // use it up and the position is still 0. The last tick then adds 0.5 to 0.75 and passes the end
  // of the clip.
  source->Play(0.5f);
  EXPECT_TRUE(source->IsPlaying());
  Tick();
  Tick();
  EXPECT_EQ(source->Time(), 0.0f);
  Tick(0.375);  // 0.375 real seconds of play at pitch 2
  EXPECT_FLOAT_EQ(source->Time(), 0.75f);
  Tick();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndANewClipStops) {
  AudioSource* source = Source(1.0);
  source->Play();
  Tick();
  Tick();
  source->Play();
  EXPECT_EQ(source->Time(), 0.0f);
  Tick();
  EXPECT_FLOAT_EQ(source->Time(), 0.25f);
  source->SetTime(5.0f);  // clamped to the clip
  EXPECT_FLOAT_EQ(source->Time(), 1.0f);
  // A longer clip does not continue from the old position; changing the clip stops the source.
  source->SetClip(Clip(3.0));
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ADestroyedClipEndsTheVoice) {
  AudioSource* source = Source(10.0);
  source->Play();
  Tick();
  // The source is not told directly: it finds the clip gone at the next tick and ends the voice.
  engine::DestroyImmediate(source->Clip().Get());
  Tick();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->Clip());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySource) {
  AudioSource* source = Source(1.0);
  source->Play();
  // Holds the position without changing the source's own state, so no UnPause is needed
  // afterwards.
  AudioListener::SetPaused(true);
  Tick();
  Tick();
  EXPECT_EQ(source->Time(), 0.0f);
  AudioListener::SetPaused(false);
  Tick();
  EXPECT_FLOAT_EQ(source->Time(), 0.25f);
}

using AudioListenerTest = AudioSourceTest;

TEST_F(AudioListenerTest, AllListenersAreTheEnabledOnesInEnableOrder) {
  AudioListener* first = SceneObject::Create("first")->AddComponent<AudioListener>();
  AudioListener* second = SceneObject::Create("second")->AddComponent<AudioListener>();
  AudioListener* third = SceneObject::Create("third")->AddComponent<AudioListener>();
  second->SetEnabled(false);
  third->GetSceneObject()->SetActive(false);
  EXPECT_EQ(AudioListener::AllListeners(), (std::vector<AudioListener*>{first}));
  // third comes back before second, and a listener that is enabled again goes to the end, hence
  // first, third, second.
  third->GetSceneObject()->SetActive(true);
  second->SetEnabled(true);
  EXPECT_EQ(AudioListener::AllListeners(), (std::vector<AudioListener*>{first, third, second}));
  engine::DestroyImmediate(first->GetSceneObject());
  EXPECT_EQ(AudioListener::AllListeners(), (std::vector<AudioListener*>{third, second}));

  // Values above 1 are cut to 1.
  AudioListener::SetVolume(1.5f);
  EXPECT_EQ(AudioListener::Volume(), 1.0f);
  AudioListener::SetVolume(0.25f);
  EXPECT_EQ(AudioListener::Volume(), 0.25f);
  // The fixture's destructor resets the pause but not the volume, so it is put back here.
  AudioListener::SetVolume(1.0f);
}

}  // namespace

namespace {

using AudioSourceFieldsTest = testing_support::PlayerFixture;

// A copy goes through the serialized fields, the clip as a reference resolved after the copy
// is built: the copy starts playing on its enable because the clip is already there.
TEST_F(AudioSourceFieldsTest, ACopyKeepsTheSettingsAndPlaysOnAwake) {
  AudioSource* source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
  AudioClip* clip = AudioClip::Create("theme", kRate, 2, kRate);
  source->SetClip(clip);
  source->SetVolume(0.5f);
  source->SetPitch(1.5f);
  source->SetLoop(true);
  source->SetMute(true);
  source->SetPriority(50);
  source->SetSpatialBlend(0.25f);

  AudioSource* copy = engine::InstantiateComponent(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Clip().Get(), clip);
  EXPECT_EQ(copy->Volume(), 0.5f);
  EXPECT_EQ(copy->Pitch(), 1.5f);
  EXPECT_TRUE(copy->Loop());
  EXPECT_TRUE(copy->Mute());
  EXPECT_EQ(copy->Priority(), 50);
  EXPECT_TRUE(copy->PlayOnAwake());
  EXPECT_EQ(copy->SpatialBlend(), 0.25f);
  // Play was not called on the copy; its own enable started it.
  EXPECT_TRUE(copy->IsPlaying());

  // The same source is copied again with the flag off, so the flag alone makes this copy stay
  // silent.
  source->SetPlayOnAwake(false);
  AudioSource* quiet = engine::InstantiateComponent(source);
  ASSERT_NE(quiet, nullptr);
  EXPECT_FALSE(quiet->PlayOnAwake());
  EXPECT_FALSE(quiet->IsPlaying());
}

}  // namespace
