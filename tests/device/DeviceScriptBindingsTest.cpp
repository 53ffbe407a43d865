#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "device/window/SelfSafeAreaMgr.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

// The device subsystem's classes as the scripts reach them, through the real bindings.
using DeviceScriptBindings = ScriptFixture;

TEST_F(DeviceScriptBindings, AScriptHeldOverlayShowsWarningsAndKeepsItsReadings) {
  const auto results = Run(R"(
    local overlay = FpsWatcher.New(0.5)
    overlay:PopWarning('disk full')
    overlay.m_FpsAccumulator = 3
    local colour = overlay.WarningTextColor
    return overlay.Sensitivity, overlay.IsWarningShown, overlay.WarningText, colour.r, colour.g,
           overlay.m_FpsAccumulator, FpsWatcher.TextRefreshFrames, FpsWatcher.WarningColor.r
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 0.5);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsString(), "disk full");
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 1.0);
  EXPECT_DOUBLE_EQ(results[4].AsNumber(), 0.0);
  EXPECT_EQ(results[5].AsInteger(), 3);
  EXPECT_EQ(results[6].AsInteger(), 30);
  EXPECT_DOUBLE_EQ(results[7].AsNumber(), 1.0);
  EXPECT_THAT(ErrorOf("FpsWatcher.New(1).fps = 60"), HasSubstr("read-only"));
}

TEST_F(DeviceScriptBindings, TheMusicPlayerIsMadeOnAnObjectAndWarnsWithoutAClip) {
  const auto results = Run(R"(
    local player = SelfAudioPlayer.New(SceneObject.New('BGM'))
    player.audioPath = 'Audio/none'
    player.destroyOnStop = false
    player:PlaySound()
    SoundManager.OnLateUpdate()
    return player.audioPath, player.destroyOnStop, SelfAudioPlayer.FadeOutSeconds
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsString(), "Audio/none");
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 0.5);
  EXPECT_EQ(log_.CountContaining("Not found audio asset, Audio/none"), 1);
}

TEST_F(DeviceScriptBindings, TheFirstSafeAreaManagerToWakeIsTheInstance) {
  const auto results = Run(R"(
    local before = SelfSafeAreaMgr.Instance
    local first = SelfSafeAreaMgr.New(SceneObject.New('SelfSafeAreaMgr'))
    SelfSafeAreaMgr.New(SceneObject.New('Second'))
    SelfSafeAreaMgr.Refresh()
    return before, SelfSafeAreaMgr.Instance == first, SelfSafeAreaMgr.TakeRefreshRequest,
           SelfSafeAreaMgr.IsRefreshRequested, SelfSafeAreaMgr.RefreshAtEndOfFrame
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_TRUE(results[0].IsNil());
  EXPECT_TRUE(results[1].AsBool());
  // The request's observers are the tests' own, not the scripts'.
  EXPECT_TRUE(results[2].IsNil());
  EXPECT_TRUE(results[3].IsNil());
  EXPECT_TRUE(results[4].IsNil()) << "the refresh request is Refresh alone";
  EXPECT_TRUE(orvessa::SelfSafeAreaMgr::TakeRefreshRequest());
  EXPECT_FALSE(orvessa::SelfSafeAreaMgr::IsRefreshRequested());
}

}  // namespace
}  // namespace orvessa_testing
