/*
 * Drives the device classes from Lua to check what the bindings expose: constructors, properties,
 * constants, static calls and enum values. Each test runs one script and compares its return
 * values by position, so a value added to a return list shifts the indexes after it. The size is
 * asserted first because the lines below it index into the results. Effects that wait for a frame
 * are checked after Step(), and warnings through the captured log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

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
    local colour = overlay.WarningText.Color
    overlay.Version = 'Version:sample'
    return overlay.Sensitivity, overlay.IsWarningShown, overlay.WarningText.Text, colour.r,
           colour.g, overlay.m_FpsAccumulator, FpsWatcher.TextRefreshFrames,
           FpsWatcher.WarningColor.r, overlay.TimeupText.Text, overlay.Version,
           overlay:Watch('{0:F1}', 10), overlay.Value, FpsWatcher.OneM
  )");
  ASSERT_EQ(results.size(), 13u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 0.5);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsString(), "disk full");
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 1.0);
  EXPECT_DOUBLE_EQ(results[4].AsNumber(), 0.0);
  EXPECT_EQ(results[5].AsInteger(), 3);
  EXPECT_EQ(results[6].AsInteger(), 30);
  EXPECT_DOUBLE_EQ(results[7].AsNumber(), 1.0);
  EXPECT_EQ(results[8].AsString(), "20");
  EXPECT_EQ(results[9].AsString(), "Version:sample");
  // At sensitivity 0.5 the sample 10 counts for half, giving 5, and the format keeps one decimal.
  // Value, listed after the Watch call, already holds that 5.
  EXPECT_EQ(results[10].AsString(), "5.0");
  EXPECT_DOUBLE_EQ(results[11].AsNumber(), 5.0);
  // 1024 x 1024.
  EXPECT_EQ(results[12].AsInteger(), 1048576);
  // Reading works for bound members, but assigning to this one raises a script error, whose text
  // ErrorOf hands back.
  EXPECT_THAT(ErrorOf("FpsWatcher.New(1).fps = 60"), HasSubstr("read-only"));
}

TEST_F(DeviceScriptBindings, TheEditorOverlayHasItsOwnConstantsAndTheSharedMembers) {
  const auto results = Run(R"(
    local overlay = EditorFpsWatcher.New(0.95)
    overlay:PopProfiler('slow frame')
    local colour = overlay.WarningText.Color
    return EditorFpsWatcher.Version, EditorFpsWatcher.FpsDisplay, colour.g, colour.b,
           overlay.IsWarningShown, overlay.CacheText.FontSize
  )");
  ASSERT_EQ(results.size(), 6u);
  // Read from the class and still holding its placeholder, unlike the test above, which sets
  // Version on an overlay.
  EXPECT_EQ(results[0].AsString(), "Version:{0}");
  EXPECT_EQ(results[1].AsString(), "FPS: {0:F2}");
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 1.0) << "yellow";
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 0.0) << "yellow";
  // PopProfiler raises the same shown flag as PopWarning; the colour is what sets the two apart.
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_EQ(results[5].AsInteger(), 32);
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
  // A clip that cannot be found is reported in the log and raises no script error, so the script
  // still reaches its return.
  EXPECT_EQ(log_.CountContaining("Not found audio asset, Audio/none"), 1);
}

TEST_F(DeviceScriptBindings, TheFirstSafeAreaManagerToWakeIsTheInstance) {
  const auto results = Run(R"(
    local before = SelfSafeAreaMgr.Instance
    local first = SelfSafeAreaMgr.New(SceneObject.New('SelfSafeAreaMgr'))
    SelfSafeAreaMgr.New(SceneObject.New('Second'))
    first.lastOriOffset = 12
    SelfSafeAreaMgr.Refresh()
    return before, SelfSafeAreaMgr.Instance == first, first.lastOriOffset,
           SelfSafeAreaMgr.TakeRefreshRequest, SelfSafeAreaMgr.IsRefreshRequested
  )");
  ASSERT_EQ(results.size(), 5u);
  // Instance is nil until a manager exists, so scripts that run early must allow for that.
  EXPECT_TRUE(results[0].IsNil());
  // Creating the second manager does not take the place of the first.
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsInteger(), 12) << "the refresh waits for the end of the frame";
  // These two names are not bound for scripts, and reading them gives nil instead of an error.
  EXPECT_TRUE(results[3].IsNil());
  EXPECT_TRUE(results[4].IsNil());
  Step();
  // The deferred refresh runs during Step and puts -1 in place of the 12 written by the script.
  EXPECT_EQ(Run("return SelfSafeAreaMgr.Instance.lastOriOffset")[0].AsInteger(), -1);
}

TEST_F(DeviceScriptBindings, SafeAreaElementsAndTheBackKeyAreReachable) {
  const auto results = Run(R"(
    local manager = SelfSafeAreaMgr.New(SceneObject.New('SelfSafeAreaMgr'))
    local obj = SceneObject.New('Edge')
    local rect = obj:AddComponent('RectTransform')
    local element = SelfSafeArea.New(obj)
    element._rt = rect
    element.layoutMode = LayoutMode.Right
    element._left = 5
    manager.optOffset = {x = 3, y = -7}
    manager:UpdateComp(element)
    local container = IphonexContainer.New(SceneObject.New('Window'))
    local support = AndroidReturnSupport.New(SceneObject.New('Entry'))
    AndroidReturnSupport.RegisterEscapeFunc(function() end)
    local registered = type(support.func)
    AndroidReturnSupport.DeRegisterEscapeFunc()
    return #manager.hash, element._rt.AnchoredPosition.x, container.TYPE,
           IphonexContainer.ContainerTYPE.SetActive, container.viewRect.width, registered,
           support.func
  )");
  ASSERT_EQ(results.size(), 7u);
  // The manager is created before the element, so it is there to take the registration.
  EXPECT_EQ(results[0].AsInteger(), 1) << "registered when enabled";
  // The Right layout uses the y of optOffset: 5 + (-7) = -2. The x of 3 plays no part.
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), -2.0) << "_left plus the right offset";
  EXPECT_EQ(results[2].AsInteger(), 1);
  EXPECT_EQ(results[3].AsInteger(), 3);
  // 0.92 has no exact binary form, hence the tolerance.
  EXPECT_NEAR(results[4].AsNumber(), 0.92, 1e-6);
  // The type is taken before the function is removed again, since support.func itself is nil by
  // the time the script returns.
  EXPECT_EQ(results[5].AsString(), "function");
  EXPECT_TRUE(results[6].IsNil());
}

}  // namespace
}  // namespace orvessa_testing
