/*
 * Tests the overlay that AppEngine draws over the game: frame rate, version and resource lines,
 * warnings and profiler messages. The tests flip switches or call methods on a host, step frames
 * on a controlled clock, and read the labels of the FpsWatcher held in the static
 * AppEngine::RenderWatcher. That watcher is created on first showing, so its labels can be read
 * only after ShowFps or a message has brought it up.
 */
#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "core/entry/AppEngine.h"
#include "core/settings/AppDefine.h"
#include "device/diagnostics/FpsWatcher.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Text.h"

namespace {

using orvessa::AppDefine;
using orvessa::AppEngine;
using orvessa::FpsWatcher;

class AppEngineOverlayTest : public entry_testing::EntryFixture {
 protected:
  AppEngineOverlayTest() : host_(AppEngine::New(engine::SceneObject::Create("Host"), {})) {}

  // A borrowed pointer, null until the overlay is first shown; RenderWatcher keeps the ownership.
  static FpsWatcher* Overlay() { return AppEngine::RenderWatcher.get(); }
  // The text of one of the overlay's labels; "<none>" once its object is gone.
  static std::string TextOf(const engine::Ref<engine::ui::Text>& label) {
    return label ? label->GetText() : "<none>";
  }
  // Steps until the number of ended frames is a multiple of `period`.
  void StepToFrameMultiple(int period) {
    // Steps at least once, even when the count is already a multiple: with a period of 10, frame
    // 20 leads to frame 30.
    do {
      Step();
    } while (engine::Time::FrameCount() % period != 0);
  }

  AppEngine* host_;
};

TEST_F(AppEngineOverlayTest, SwitchingTheOverlayOffClearsItsTextOnce) {
  host_->ShowFps = true;
  Step();
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_DOUBLE_EQ(Overlay()->Sensitivity(), AppEngine::OverlaySensitivity);
  ASSERT_FALSE(TextOf(Overlay()->CacheText).empty());

  host_->ShowFps = false;
  Step();
  EXPECT_TRUE(TextOf(Overlay()->CacheText).empty());

  // Text that appears later is left alone: the clearing happened once, at the switch.
  StepToFrameMultiple(FpsWatcher::TextRefreshFrames);
  // Called directly because the host's switch is off; this puts text back without showing the
  // overlay again.
  Overlay()->OnUIUpdate();
  ASSERT_FALSE(TextOf(Overlay()->CacheText).empty());
  StepFrames(5);
  EXPECT_FALSE(TextOf(Overlay()->CacheText).empty());

  // Another round of on and off clears again, so the single clearing belongs to each switch-off,
  // not to the overlay's lifetime.
  host_->ShowFps = true;
  Step();
  host_->ShowFps = false;
  Step();
  EXPECT_TRUE(TextOf(Overlay()->CacheText).empty());
}

TEST_F(AppEngineOverlayTest, TheOverlayIsMadeOnlyWhenFirstShown) {
  StepFrames(3);
  EXPECT_EQ(Overlay(), nullptr);
  host_->SetVersion("v");
  host_->SetResState("res");
  EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(AppEngineOverlayTest, FrameRateComesFromTheOverlayOrTheLastFrame) {
  EXPECT_FLOAT_EQ(host_->Fps(), 0.0f);
  Step();
  EXPECT_NEAR(host_->Fps(), 50.0f, 1e-3f);
  host_->ShowFps = true;
  Step();
  // Once shown, the overlay supplies the rate, and it has none until its first measuring period
  // ends. The 60 frames at 50 per second last 1.2 seconds, well past the half-second period.
  EXPECT_FLOAT_EQ(host_->Fps(), 0.0f);
  StepFrames(60);
  EXPECT_FLOAT_EQ(host_->Fps(), 50.0f);
}

struct WarningCase {
  int errorPanel;
  bool shown;
};

class AppEngineWarningTest : public AppEngineOverlayTest,
                             public ::testing::WithParamInterface<WarningCase> {};

TEST_P(AppEngineWarningTest, WarningsShowOnlyWhileTheErrorPanelIsOn) {
  AppDefine::ErrorPanel = GetParam().errorPanel;
  host_->ShowWarning("bad script");
  // ShowFps was never set here: an accepted warning switches the overlay on by itself, and a
  // refused one leaves it off.
  EXPECT_EQ(host_->ShowFps, GetParam().shown);
  if (!GetParam().shown) {
    EXPECT_EQ(Overlay(), nullptr);
    return;
  }
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_TRUE(Overlay()->IsWarningShown());
  EXPECT_EQ(TextOf(Overlay()->WarningText), "bad script");
  ASSERT_TRUE(Overlay()->WarningText);
  EXPECT_FLOAT_EQ(Overlay()->WarningText->GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(Overlay()->WarningText->GetColor().g, 0.0f);
  EXPECT_EQ(TextOf(Overlay()->TimeupText), "20");
}

INSTANTIATE_TEST_SUITE_P(AppEngine, AppEngineWarningTest,
                         ::testing::Values(WarningCase{1, true}, WarningCase{0, false},
                                           WarningCase{-1, false}));

TEST_F(AppEngineOverlayTest, ProfilerTextShowsInOrangeForTwentySeconds) {
  // With this value ShowWarning would show nothing; the profiler message does not depend on it.
  AppDefine::ErrorPanel = 0;
  host_->ShowProfiler("slow frame");
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_TRUE(host_->ShowFps);
  EXPECT_EQ(TextOf(Overlay()->WarningText), "slow frame");
  ASSERT_TRUE(Overlay()->WarningText);
  EXPECT_FLOAT_EQ(Overlay()->WarningText->GetColor().g, 103.0f / 255.0f);

  Clock().AdvanceMonotonic(5.0);
  Step();
  // 20 minus 5 leaves 15 seconds, and the stepped frame takes the rest just below that, so the
  // whole-second label reads 14.
  EXPECT_EQ(TextOf(Overlay()->TimeupText), "14");
  EXPECT_TRUE(Overlay()->IsWarningShown());
  Clock().AdvanceMonotonic(15.0);
  Step();
  EXPECT_FALSE(Overlay()->IsWarningShown());
  EXPECT_FLOAT_EQ(Overlay()->WarningTextHideTime, 0.0f);
}

TEST_F(AppEngineOverlayTest, ResumingStartsAFreshMeasuringPeriod) {
  host_->ShowFps = true;
  StepFrames(3);
  // Makes sure there are counted frames to discard; otherwise the zero after resuming would prove
  // nothing.
  ASSERT_GT(Overlay()->m_FpsAccumulator, 0);
  Player().SetPaused(true);
  Clock().AdvanceMonotonic(30.0);
  Player().SetPaused(false);
  // No frame is stepped after resuming, so the reset happens in the resume itself. Otherwise the
  // 30 paused seconds would count into the average.
  EXPECT_EQ(Overlay()->m_FpsAccumulator, 0);
  EXPECT_FLOAT_EQ(Overlay()->m_FpsNextPeriod, engine::Time::RealtimeSinceStartup() + 0.5f);
}

TEST_F(AppEngineOverlayTest, ResourceStateAndVersionLinesReachTheText) {
  host_->ShowFps = true;
  Step();
  host_->SetVersion("Version:test");
  host_->SetResState("bundles 3/7");
  StepToFrameMultiple(FpsWatcher::TextRefreshFrames);
  // The helper stops once the count of ended frames is a multiple; the text is rebuilt in the
  // frame that starts with that count, hence one more step.
  Step();
  const std::string text = TextOf(Overlay()->CacheText);
  EXPECT_EQ(text.rfind("FPS: ", 0), 0u) << text;
  // No zoom-level manager here: level -1, sight distance 0, camera distance -1.
  EXPECT_NE(text.find(".00\n\nMem: "), std::string::npos) << text;
  EXPECT_NE(text.find("M LOD-1(0.00|-1.00)\nVersion:test\nbundles 3/7"), std::string::npos) << text;
}

}  // namespace
