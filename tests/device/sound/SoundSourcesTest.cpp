#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/sound/SoundFixture.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/time/Time.h"

namespace sound_test {
namespace {

using orvessa::SoundManager;
using Names = std::vector<std::string>;

class SoundSourcesTest : public SoundFixture {
 protected:
  static void Effect(const char* path, int type, int maxNum, int interval, float volume = 1.0f,
                     bool loop = true) {
    SoundManager::PlaySound(path, 0.0f, type, maxNum, interval, volume, true, loop);
  }
  static void Music(const char* path, int interval = 0, float volume = 1.0f, bool loop = true) {
    SoundManager::PlayMusic(path, 0.0f, 0, 1, interval, volume, true, loop);
  }
  // Whether LoadSound calls back before it returns (the clip cache holds the clip). It counts
  // as a play request, as an ask would.
  bool AnsweredAtOnce(const char* path) {
    return Run(std::string("local at_once = false SoundManager.LoadSound('") + path +
               "', function(clip) at_once = clip ~= nil end) return at_once")[0]
        .AsBool();
  }
  // Frames until game time has reached `seconds`.
  void UntilGameTime(float seconds) {
    while (engine::Time::TimeSeconds() < seconds) Frame();
  }
};

TEST_F(SoundSourcesTest, AFullPoolStealsTheEntryPlayedEarliestAndStaysAtItsSize) {
  Preload({kBlip, kStep, kVoice});
  for (const char* path : {kBlip, kStep, kVoice}) {
    Effect(path, 0, 2, 0);
    Frame();
  }
  EXPECT_EQ(Sources("sound").size(), 2u);
  EXPECT_EQ(Playing("sound"), (Names{"voice", "step"}));
  for (engine::AudioSource* source : Sources("sound")) EXPECT_EQ(source->Priority(), 50);
}

TEST_F(SoundSourcesTest, TheThrottleCountsGameTimeFromTheTypesLastPlayOrFromZero) {
  struct Case {
    const char* name;
    float askAt;       // game time of the first ask
    float timeScale;   // after the first ask
    bool secondPlays;  // a second ask 0.6 s of real time later plays
    bool firstPlays;
  };
  const Case cases[] = {
      {"a first play at 0.3 s counts from 0", 0.3f, 1.0f, true, false},
      {"a first play at 0.6 s plays", 0.6f, 1.0f, true, true},
      {"paused game time drops every later play", 0.6f, 0.0f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundManager::ResetStatics();
    engine::Time::SetTimeScale(1.0f);
    Preload({kBlip});
    UntilGameTime(c.askAt);
    Effect(kBlip, 3, 1, 500, 1.0f, true);
    Frame();
    EXPECT_EQ(SourceOf("sound", "blip") != nullptr && SourceOf("sound", "blip")->IsPlaying(),
              c.firstPlays);
    if (engine::AudioSource* source = SourceOf("sound", "blip")) source->Stop();
    engine::Time::SetTimeScale(c.timeScale);
    Frames(30);
    Effect(kBlip, 3, 1, 500, 1.0f, true);
    Frame();
    EXPECT_EQ(SourceOf("sound", "blip") != nullptr && SourceOf("sound", "blip")->IsPlaying(),
              c.secondPlays);
    engine::Time::SetTimeScale(1.0f);
    SoundManager::ClearSound();
  }
}

TEST_F(SoundSourcesTest, MusicSilencesTheCurrentMusicEvenWhenItsOwnPlayIsDropped) {
  Preload({kTheme, kJingle});
  UntilGameTime(1.0f);
  Music(kTheme, 500);
  Frame();
  ASSERT_EQ(Playing("music"), (Names{"theme"}));
  // Inside the interval: the theme stops and the jingle is dropped.
  Music(kJingle, 500);
  Frame();
  EXPECT_EQ(Playing("music"), Names{});
  // Too quiet: dropped before anything is touched, so the music plays on.
  Frames(40);
  Music(kTheme, 500);
  Frame();
  Music(kJingle, 0, 0.005f);
  Frame();
  EXPECT_EQ(Playing("music"), (Names{"theme"}));
}

TEST_F(SoundSourcesTest, MusicAskedWithTheSwitchOffWaitsSilentUntilOpenMusicStartsEverySource) {
  Preload({kTheme, kJingle});
  Music(kTheme);
  Frame();
  SoundManager::CloseMusic();
  EXPECT_EQ(Playing("music"), Names{});
  SoundManager::PlayMusic(kJingle, 0.0f, 1, 1, 0, 1.0f, true, true);
  Frame();
  ASSERT_NE(SourceOf("music", "jingle"), nullptr);
  EXPECT_FALSE(SourceOf("music", "jingle")->IsPlaying());
  SoundManager::OpenMusic();
  // The older stopped theme source starts with its old clip too.
  EXPECT_EQ(Playing("music"), (Names{"theme", "jingle"}));
}

TEST_F(SoundSourcesTest, TheOneClipSoundPlayRestartsTheSourceAlreadyHoldingTheClip) {
  Preload({kTheme, kBlip});
  SoundManager::PlaySound(kTheme);
  Frames(10);
  engine::AudioSource* theme = SourceOf("sound", "theme");
  ASSERT_NE(theme, nullptr);
  const float before = theme->Time();
  EXPECT_GT(before, 0.0f);
  SoundManager::PlaySound(kTheme);
  Frame();
  EXPECT_EQ(Sources("sound").size(), 1u);
  EXPECT_LT(theme->Time(), before);
  EXPECT_TRUE(theme->IsPlaying());
  // The sound switch off: the path form asks for nothing.
  SoundManager::CloseSound();
  SoundManager::PlaySound(kBlip);
  Frame();
  EXPECT_EQ(SourceOf("sound", "blip"), nullptr);
}

TEST_F(SoundSourcesTest, ClearMusicDestroysTheNodeAndTheNextPlayMakesANewOne) {
  Preload({kTheme});
  Music(kTheme);
  Frame();
  engine::Ref<engine::SceneObject> old(ears_->GetTransform()->Find("music")->GetSceneObject());
  SoundManager::ClearMusic();
  EXPECT_FALSE(old);
  Music(kTheme);
  Frame();
  EXPECT_EQ(Playing("music"), (Names{"theme"}));
}

TEST_F(SoundSourcesTest, ReleaseAllClipSilencesEffectsKeepsMusicAndKeepsRecentPlaysCached) {
  Preload({kTheme, kVoice});
  Music(kTheme);
  Effect(kVoice, 0, 1, 0);
  Frame();
  Clock().AdvanceMonotonic(10.0);
  Frame();
  SoundManager::ReleaseAllClip();
  EXPECT_EQ(Playing("sound"), Names{});
  EXPECT_EQ(Playing("music"), (Names{"theme"}));
  // 10 s after the play both clips stay cached: a load is answered at once.
  EXPECT_TRUE(AnsweredAtOnce(kVoice));
  EXPECT_TRUE(AnsweredAtOnce(kTheme));
  // 40 s after the last play every entry is released, the looping music's too.
  Clock().AdvanceMonotonic(40.0);
  Frame();
  SoundManager::ReleaseAllClip();
  EXPECT_FALSE(AnsweredAtOnce(kVoice));
  EXPECT_FALSE(AnsweredAtOnce(kTheme));
  Settle();
}

TEST_F(SoundSourcesTest, VolumesEnterTwiceAndRefreshesReachOnlySourcesFollowingChanges) {
  Preload({kTheme, kBlip, kStep});
  SoundManager::volSound = 0.5f;
  Effect(kBlip, 0, 1, 0);
  SoundManager::PlaySound(kStep, 0.0f, 1, 1, 0, 1.0f, false, true);
  Music(kTheme);
  Frame();
  EXPECT_FLOAT_EQ(SourceOf("sound", "blip")->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(SourceOf("sound", "step")->Volume(), 0.25f);
  // An equal multiplier refreshes nothing; a new one refreshes the following sources.
  SourceOf("sound", "blip")->SetVolume(0.9f);
  SoundManager::SetEffectAdditive(1.0f);
  EXPECT_FLOAT_EQ(SourceOf("sound", "blip")->Volume(), 0.9f);
  SoundManager::SetEffectAdditive(0.5f);
  EXPECT_FLOAT_EQ(SourceOf("sound", "blip")->Volume(), 0.125f);
  EXPECT_FLOAT_EQ(SourceOf("sound", "step")->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(SourceOf("music", "theme")->Volume(), 0.5f);
}

TEST_F(SoundSourcesTest, AnAskOutsideTheTypeRangeOrWithoutAPoolIsRefusedWithOneLine) {
  Preload({kBlip});
  struct Case {
    int type;
    int maxNum;
  };
  for (const Case c : {Case{10, 1}, Case{-1, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.type * 100 + c.maxNum);
    log_.Clear();
    Effect(kBlip, c.type, c.maxNum, 0);
    Frame();
    EXPECT_EQ(log_.CountContaining("refused"), 1);
    EXPECT_EQ(Sources("sound").size(), 0u);
  }
  // No id was used (nor by a stop of a group without a node): the next ask is number 0.
  SoundManager::DebugLog = 3;
  SoundManager::StopMusic(kBlip);
  Effect(kBlip, 0, 1, 0);
  EXPECT_EQ(Run("return printed[1]")[0].AsString(), "Sfx Push 0, p:Audio/blip");
}

TEST_F(SoundSourcesTest, EntriesWhoseSourceIsGoneArePassedOverAndTheNextPlayRebuilds) {
  Preload({kBlip, kJingle});
  Effect(kBlip, 0, 1, 0);
  SoundManager::PlayMusic(kJingle, 0.0f, 0, 1, 0, 1.0f, true, false);
  Frame();
  engine::DestroyImmediate(ears_->GetTransform()->Find("sound")->GetSceneObject());
  engine::DestroyImmediate(ears_->GetTransform()->Find("music")->GetSceneObject());
  SoundManager::SetEffectAdditive(0.5f);
  SoundManager::ReleaseAllClip();
  SoundManager::StopSound(kBlip);
  Frames(3);
  Preload({kBlip});
  Effect(kBlip, 0, 1, 0);
  Frame();
  EXPECT_EQ(Playing("sound"), (Names{"blip"}));
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
}  // namespace sound_test
