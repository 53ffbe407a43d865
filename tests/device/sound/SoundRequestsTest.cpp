/*
 * Checks how the sound manager queues and runs requests: their order, delays, fades, volume
 * reductions, throttles, named requests and id hooks. Play and stop requests only take effect in
 * the pass that Frame runs, so tests ask first, step frames, then look at the sources, the
 * recorded events or the log. Clips are preloaded where loading time would blur the result. Named
 * requests and hooks are driven from Lua, and tests that send a named request call Init before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/sound/SoundFixture.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/time/Time.h"

namespace sound_test {
namespace {

using orvessa::SoundManager;
using ::testing::HasSubstr;
using Names = std::vector<std::string>;

class SoundRequestsTest : public SoundFixture {
 protected:
  // Real seconds until `done` holds, stepping frames; -1 after `limit` seconds.
  template <class Done>
  float SecondsUntil(Done done, float limit) {
    // The clock starts before the first frame and `done` is asked only after a frame, so a
    // condition that already holds still costs one frame. The limit is checked before stepping, so
    // a success may come slightly past it.
    const float start = engine::Time::RealtimeSinceStartup();
    while (engine::Time::RealtimeSinceStartup() - start < limit) {
      Frame();
      if (done()) return engine::Time::RealtimeSinceStartup() - start;
    }
    return -1.0f;
  }
};

// The first play is already running when the stop and the second play meet in one pass. Run the
// other way round, the stop would silence the new play and the list would be empty.
TEST_F(SoundRequestsTest, AStopAskedBeforeAPlayOfTheSameClipRunsFirst) {
  Preload({kBlip});
  SoundManager::PlaySound(kBlip, 0.0f, 0, 1, 0, 1.0f, true, true);
  Frame();
  SoundManager::StopSound(kBlip);
  SoundManager::PlaySound(kBlip, 0.0f, 0, 1, 0, 1.0f, true, true);
  Frame();
  EXPECT_EQ(Playing("sound"), (Names{"blip"}));
}

TEST_F(SoundRequestsTest, RequestsThatMeetInOnePassRunInAskOrderWhateverTheirLoads) {
  // The theme is asked first and loads; the blip, asked after it, is cached.
  Preload({kBlip});
  // If requests ran in the order their clips arrive, the cached blip would go first and the theme
  // would then take the single source, leaving "theme" in the list.
  SoundManager::PlaySound(kTheme, 0.0f, 0, 1, 0, 1.0f, true, true);
  SoundManager::PlaySound(kBlip, 0.0f, 0, 1, 0, 1.0f, true, true);
  Settle();
  // One pool of one source: the later request (the blip) took it over.
  EXPECT_EQ(Playing("sound"), (Names{"blip"}));
}

TEST_F(SoundRequestsTest, ADelayedMusicStartsAtTheFirstPassAfterItsDelay) {
  Preload({kTheme});
  SoundManager::PlayMusic(kTheme, 1.5f);
  const float started = SecondsUntil([&] { return !Playing("music").empty(); }, 3.0f);
  EXPECT_GE(started, 1.5f);
  // Passes happen only once per frame, so the start can fall after the exact 1.5 s; two frames of
  // slack allow for that.
  EXPECT_LT(started, 1.5f + 2 * kFrameDelta);
}

TEST_F(SoundRequestsTest, TheEndOfANonLoopingMusicIsReportedOnceByRealTime) {
  Preload({kTheme});
  // Game time stands still while real time runs on. An end counted in game time would never come,
  // and SecondsUntil would return -1 and fail the lower bound of 10 s, the theme's length.
  engine::Time::SetTimeScale(0.0f);
  SoundManager::PlayMusic(kTheme, 0.0f, 0, 1, 0, 1.0f, true, false);
  const float ended = SecondsUntil([&] { return !Events().empty(); }, 12.0f);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_GE(ended, 10.0f);
  EXPECT_LT(ended, 10.0f + 3 * kFrameDelta);
  // More passes after the report would show a repeated event as a second entry in the list.
  Frames(5);
  EXPECT_EQ(Events(), (Names{"EVT.World.OnEndPlayBGM:theme"}));
}

TEST_F(SoundRequestsTest, AMusicNamedForFadingRisesFromSilenceOverTwoSeconds) {
  Preload({kTheme});
  SoundManager::Init();
  // The fade list takes the bare clip name, while PlayMusic takes the path; EffectVolReduction, by
  // contrast, is given the path.
  Run("SoundManager.Request('SetSfxFade', { 'theme' })");
  SoundManager::PlayMusic(kTheme, 0.0f, 0, 1, 0, 0.8f, true, true);
  Frame();
  engine::AudioSource* theme = SourceOf("music", "theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_FLOAT_EQ(theme->Volume(), 0.0f);
  const float start = engine::Time::RealtimeSinceStartup();
  struct Point {
    float at;
    float volume;
  };
  // A rise to 0.8 over two seconds gains 0.4 per second: 0.4 after one second, 0.8 after two, and
  // no further change at three. The tolerance allows for sampling at frame boundaries.
  for (const Point p : {Point{1.0f, 0.4f}, Point{2.0f, 0.8f}, Point{3.0f, 0.8f}}) {
    while (engine::Time::RealtimeSinceStartup() - start < p.at) Frame();
    EXPECT_NEAR(theme->Volume(), p.volume, 0.03f) << p.at;
  }
}

TEST_F(SoundRequestsTest, AVoiceChosenForReductionLowersThePlayingSoundsOnceForItsLength) {
  Preload({kTheme, kBlip, kVoice});
  SoundManager::Init();
  SoundManager::ActiveAudioListener();
  SoundManager::PlayMusic(kTheme, 0.0f, 0, 1, 0, 1.0f, true, true);
  SoundManager::PlaySound(kBlip, 0.0f, 0, 1, 0, 1.0f, true, true);
  Frame();
  Run("SoundManager.Request('EffectVolReduction', { 'Audio/voice', '0.3' })");
  SoundManager::PlayVoice(kVoice, 0.0f, 0, 1, 0, 1.0f, true, false);
  Frame();
  EXPECT_NEAR(SourceOf("music", "theme")->Volume(), 0.3f, 1e-5);
  EXPECT_NEAR(SourceOf("sound", "blip")->Volume(), 0.3f, 1e-5);
  EXPECT_NEAR(SourceOf("voice", "voice")->Volume(), 1.0f, 1e-5);
  // The voice lasts 2 s and a second is 50 frames, so 102 frames reach just past its end, where
  // the volumes must be back.
  Frames(2 * 50 + 2);
  EXPECT_NEAR(SourceOf("music", "theme")->Volume(), 1.0f, 1e-5);
  // The request was used up by the first voice, so the same clip played again without a new
  // request leaves the blip at full volume.
  SoundManager::PlayVoice(kVoice, 0.0f, 0, 1, 0, 1.0f, true, false);
  Frame();
  EXPECT_NEAR(SourceOf("sound", "blip")->Volume(), 1.0f, 1e-5);
}

TEST_F(SoundRequestsTest, NamedRequestsRefuseBadParametersAndASecondInit) {
  Run("SoundManager.Init()");
  EXPECT_THAT(ErrorOf("SoundManager.Init()"), HasSubstr("EffectVolReduction"));
  EXPECT_EQ(ErrorOf("SoundManager.Request('Unknown', {})"), "");
  // The first case lacks the factor and the second has one that is not a number; both must raise
  // an error that names the request, whereas an unknown request name is ignored silently.
  for (const char* bad : {"{ 'Audio/voice' }", "{ 'Audio/voice', 'loud' }"}) {
    SCOPED_TRACE(bad);
    EXPECT_THAT(ErrorOf(std::string("SoundManager.Request('EffectVolReduction', ") + bad + ")"),
                HasSubstr("EffectVolReduction"));
  }
  // The current count changes nothing and writes nothing; a new one logs and resets throttles.
  log_.Clear();
  Run("SoundManager.Request('SfxTypeNum', { 10 })");
  EXPECT_FALSE(log_.Contains("SfxTypeNum Chang to"));
  Run("SoundManager.Request('SfxTypeNum', { 12 })");
  EXPECT_TRUE(log_.Contains("SfxTypeNum Chang to : 12"));
}

TEST_F(SoundRequestsTest, ATypeCountChangeStartsEveryThrottleAfresh) {
  Preload({kBlip});
  // The interval below is 5000 ms and a type that has not played counts from game time zero, so
  // the clock must first pass 5 s or the opening ask would be dropped.
  SoundManager::Init();
  while (engine::Time::TimeSeconds() < 6.0f) Frame();
  struct Case {
    const char* request;
    bool secondPlays;
  };
  for (const Case c : {Case{"{ 10 }", false}, Case{"{ 11 }", true}}) {
    SCOPED_TRACE(c.request);
    SoundManager::ClearSound();
    SoundManager::PlaySound(kBlip, 0.0f, 2, 1, 5000, 1.0f, true, true);
    Frame();
    // Clearing removes the first play, so whatever plays at the check can only come from the
    // second ask. With the count still 10 that ask is throttled; with 11 the throttle starts again
    // from zero and lets it through.
    SoundManager::ClearSound();
    Run(std::string("SoundManager.Request('SfxTypeNum', ") + c.request + ")");
    SoundManager::PlaySound(kBlip, 0.0f, 2, 1, 5000, 1.0f, true, true);
    Frame();
    EXPECT_EQ(!Playing("sound").empty(), c.secondPlays);
    // Six seconds of frames outlast the 5 s interval, so one case's last play cannot throttle the
    // next case's first.
    Frames(300);
  }
}

TEST_F(SoundRequestsTest, AFailingQueuedActionLeavesTheRestOfThePassRunning) {
  Preload({kBlip, kStep});
  // The group play's line goes to the scripts' log, which raises; the one-clip play after it
  // writes no line.
  SoundManager::PlaySound(kBlip, 0.0f, 0, 1, 0, 1.0f, true, true);
  SoundManager::PlaySound(kStep);
  SoundManager::DebugLog = 2;
  Run("printd = function() error('log down') end");
  Frame();
  EXPECT_EQ(Playing("sound"), (Names{"step"}));
  // Nothing is left to run again.
  Run("printd = function() end");
  // The log works again here, so a failed request still in the queue would now succeed and add the
  // blip to the list.
  Frame();
  EXPECT_EQ(Playing("sound"), (Names{"step"}));
}

TEST_F(SoundRequestsTest, CommonSoundsMapOnlyTheSeventeenKindsAndReachTheHook) {
  Run(R"(
    played = {}
    SoundManager.OnPlaySound = function(id) played[#played + 1] = id end
    SoundManager.InitCommonAudioType({ { enumId = 0, audioCfgId = 501 }, { enumId = 17, audioCfgId = 9 },
                                       { enumId = 16, audioCfgId = 516 }, { enumId = -1, audioCfgId = 8 } })
  )");
  struct Case {
    const char* kind;
    int id;
  };
  // Ids 0 and 16 are the ends of the accepted range, so 501 and 516 are kept, while the entries
  // for 17 and -1 are dropped. A kind without a mapping reads as 0.
  for (const Case c : {Case{"ClickButton", 501}, Case{"BeginBattle", 516}, Case{"Number", 0},
                       Case{"None", 0}, Case{"ClickItem", 0}}) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Run(std::string("return SoundManager.GetCommonAudioId(EnumAudioCommonType.") +
                  c.kind + ")")[0]
                  .AsInteger(),
              c.id);
    Run(std::string("SoundManager.PlayeSoundByType(EnumAudioCommonType.") + c.kind + ")");
  }
  // Kinds whose id is 0 never reach the hook, so five calls leave two entries. Mapping a kind a
  // second time raises an error instead of replacing the first id.
  EXPECT_EQ(Run("return table.concat(played, ',')")[0].AsString(), "501,516");
  EXPECT_THAT(ErrorOf("SoundManager.InitCommonAudioType({ { enumId = 0, audioCfgId = 7 } })"),
              HasSubstr("enumId 0"));
}

TEST_F(SoundRequestsTest, IdHooksWaitForResourcesOnlyToPlayAndSurviveRaising) {
  Run(R"(
    calls = {}
    SoundManager.OnPlaySound = function(...)
      local parts = {}
      for i = 1, select('#', ...) do parts[i] = tostring((select(i, ...))) end
      calls[#calls + 1] = 'p' .. table.concat(parts, ' ')
    end
    SoundManager.OnStopSound = function(id) calls[#calls + 1] = 's' .. id end
  )");
  // A play asked while resources are not ready is dropped, not held back: 7 never shows up as a
  // play after the flag is set, though its stop goes through at once.
  SoundManager::IsResourceReady = false;
  SoundManager::PlayeSoundByID(7);
  SoundManager::StopSoundByID(7);
  SoundManager::IsResourceReady = true;
  SoundManager::PlayeSoundByID(8);
  Run("SoundManager.PlayeSoundByID(9, true, 0.5, 0, false)");
  // The hook sees just the arguments the caller gave, one for 8 and five for 9. The integer 0
  // comes back as "0.0" because it is handed on as a float.
  EXPECT_EQ(Run("return table.concat(calls, ',')")[0].AsString(), "s7,p8,p9 true 0.5 0.0 false");
  Run("SoundManager.OnPlaySound = function() error('hook down') end");
  // The hook's error ends up as one report and does not reach this caller; with the hooks set to
  // nil, the later calls do nothing and add no report.
  SoundManager::PlayeSoundByID(10);
  EXPECT_EQ(reports_.size(), 1u);
  Run("SoundManager.OnPlaySound = nil SoundManager.OnStopSound = nil");
  SoundManager::PlayeSoundByID(11);
  SoundManager::StopSoundByID(11);
  EXPECT_EQ(reports_.size(), 1u);
}

}  // namespace
}  // namespace sound_test
