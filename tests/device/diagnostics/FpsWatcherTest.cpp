#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/lua/ScriptFixture.h"
#include "core/settings/AppVersionData.h"
#include "device/diagnostics/EditorFpsWatcher.h"
#include "device/diagnostics/FpsWatcher.h"
#include "platform/engine/app/Profiler.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/CivilTime.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DefaultFont.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace orvessa_testing {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::Text;
using orvessa::EditorFpsWatcher;
using orvessa::FpsOverlay;
using orvessa::FpsWatcher;

// A running player with known profiler readings and no zoom-level manager.
class FpsWatcherTest : public ScriptFixture {
 protected:
  FpsWatcherTest() { engine::Profiler::SetReadings(engine::ProfilerReadings{0, 0}); }
  ~FpsWatcherTest() override { engine::Profiler::SetReadings(std::nullopt); }

  // Steps until the frame number is a multiple of the text's refresh period.
  void StepToRefreshFrame() {
    do {
      Step();
    } while (engine::Time::FrameCount() % FpsOverlay::TextRefreshFrames != 0);
  }
  // The text block as the watcher rebuilds it in a refresh frame.
  std::string RebuiltText(FpsOverlay& watcher) {
    StepToRefreshFrame();
    watcher.OnUIUpdate();
    return watcher.CacheText ? watcher.CacheText->GetText() : "<none>";
  }
  static engine::SceneObject* ObjectOf(const engine::Ref<Text>& text) {
    return text ? text->GetSceneObject() : nullptr;
  }
  static engine::SceneObject* Panel(const FpsOverlay& watcher) {
    return ObjectOf(watcher.WarningText)->GetTransform()->GetParent()->GetSceneObject();
  }
};

TEST_F(FpsWatcherTest, TheOverlayObjectsAreLaidOutAsDesigned) {
  const FpsWatcher watcher(0.95f);
  engine::SceneObject* canvasObject = engine::SceneObject::Find("__FPSCanvas__");
  ASSERT_NE(canvasObject, nullptr);
  auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
  auto* scaler = canvasObject->GetComponent<engine::ui::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->GetUiScaleMode(), engine::ui::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->GetReferenceResolution(), Vector2(2560.0f, 1440.0f));

  struct Case {
    const char* path;
    Vector2 anchor, size, position;
  };
  const Case cases[] = {
      {"__FPSCanvas__/FPSText", {0.0f, 1.0f}, {2560.0f, 200.0f}, {-100.0f, 0.0f}},
      {"__FPSCanvas__/WarningBG", {0.5f, 1.0f}, {1624.0f, 400.0f}, {0.0f, -4.0f}},
      {"__FPSCanvas__/WarningBG/WarningText", {0.5f, 1.0f}, {1624.0f, 400.0f}, {0.0f, -10.0f}},
      {"__FPSCanvas__/WarningBG/WarningText(Clone)",
       {1.0f, 0.0f},
       {1624.0f, 400.0f},
       {0.0f, 10.0f}},
  };
  for (const Case& c : cases) {
    engine::SceneObject* object = engine::SceneObject::Find(c.path);
    ASSERT_NE(object, nullptr) << c.path;
    const RectTransform* rect = object->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << c.path;
    EXPECT_EQ(rect->GetAnchorMin(), c.anchor) << c.path;
    EXPECT_EQ(rect->GetAnchorMax(), c.anchor) << c.path;
    EXPECT_EQ(rect->GetPivot(), c.anchor) << c.path;
    EXPECT_EQ(rect->GetSizeDelta(), c.size) << c.path;
    EXPECT_EQ(rect->GetAnchoredPosition(), c.position) << c.path;
  }

  // The looks.
  const Text* rate = watcher.CacheText.Get();
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->GetSceneObject()->GetName(), "FPSText");
  EXPECT_EQ(rate->GetFont().Get(), engine::ui::DefaultFont());
  EXPECT_EQ(rate->GetFontStyle(), engine::ui::FontStyle::Bold);
  EXPECT_EQ(rate->GetFontSize(), 34);
  EXPECT_EQ(rate->GetHorizontalOverflow(), engine::ui::HorizontalWrapMode::Overflow);
  EXPECT_EQ(rate->GetAlignment(), engine::ui::TextAnchor::UpperCenter);
  const auto* shadow = rate->GetSceneObject()->GetComponent<engine::ui::Shadow>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->GetEffectColor(), Color::Black());
  EXPECT_EQ(shadow->GetEffectDistance(), Vector2(2.0f, -2.0f));

  engine::SceneObject* panel = Panel(watcher);
  EXPECT_FALSE(panel->ActiveSelf()) << "hidden at creation";
  EXPECT_FALSE(watcher.IsWarningShown());
  EXPECT_EQ(panel->GetComponent<engine::ui::Image>()->GetColor(),
            Color(1.0f, 1.0f, 1.0f, 190.0f / 255.0f));

  const Text* message = watcher.WarningText.Get();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetFont().Get(), engine::ui::DefaultFont());
  EXPECT_EQ(message->GetFontSize(), 40);
  EXPECT_EQ(message->GetColor(), Color::Red());
  EXPECT_EQ(message->GetText(), "Lua Exception Message");
  const Text* countdown = watcher.TimeupText.Get();
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetFont().Get(), engine::ui::DefaultFont());
  EXPECT_EQ(countdown->GetFontSize(), 40);
  EXPECT_EQ(countdown->GetColor(), Color::Yellow());
  EXPECT_EQ(countdown->GetAlignment(), engine::ui::TextAnchor::LowerRight);
  EXPECT_EQ(countdown->GetText(), "-1");
}

TEST_F(FpsWatcherTest, TheEditorVariantDiffersOnlyWhereItsTableSays) {
  const FpsWatcher game(0.95f);
  EditorFpsWatcher editor(0.95f);
  struct Point {
    const char* what;
    std::function<std::string(const FpsOverlay&)> read;
    std::string game, editor;
  };
  auto sizeOf = [](const engine::Ref<Text>& text) {
    return text->GetSceneObject()->GetComponent<RectTransform>()->GetSizeDelta().ToString();
  };
  const Point points[] = {
      {"rate text size", [&](const FpsOverlay& w) { return sizeOf(w.CacheText); },
       "(2560.00, 200.00)", "(2560.00, 100.00)"},
      {"rate text style",
       [](const FpsOverlay& w) {
         return std::to_string(static_cast<int>(w.CacheText->GetFontStyle()));
       },
       "1", "0"},
      {"rate font size",
       [](const FpsOverlay& w) { return std::to_string(w.CacheText->GetFontSize()); }, "34", "32"},
      {"panel colour",
       [](const FpsOverlay& w) {
         return Panel(w)->GetComponent<engine::ui::Image>()->GetColor().ToString();
       },
       Color(1.0f, 1.0f, 1.0f, 190.0f / 255.0f).ToString(),
       Color(0.0f, 0.0f, 0.0f, 190.0f / 255.0f).ToString()},
      {"warning font size",
       [](const FpsOverlay& w) { return std::to_string(w.WarningText->GetFontSize()); }, "40",
       "32"},
      {"countdown font size",
       [](const FpsOverlay& w) { return std::to_string(w.TimeupText->GetFontSize()); }, "40", "32"},
      {"message size", [&](const FpsOverlay& w) { return sizeOf(w.WarningText); },
       "(1624.00, 400.00)", "(1624.00, 400.00)"},
  };
  for (const Point& point : points) {
    EXPECT_EQ(point.read(game), point.game) << point.what;
    EXPECT_EQ(point.read(editor), point.editor) << point.what;
  }

  // The profiler colour: orange against yellow.
  FpsWatcher gameCopy(0.95f);
  gameCopy.PopProfiler("slow");
  editor.PopProfiler("slow");
  EXPECT_EQ(gameCopy.WarningText->GetColor(),
            Color(185.0f / 255.0f, 103.0f / 255.0f, 8.0f / 255.0f, 1.0f));
  EXPECT_EQ(editor.WarningText->GetColor(), Color::Yellow());

  // The text block: no empty line after the rate, the managed heap in KiB, the date after the
  // version, no resource line.
  engine::Profiler::SetReadings(engine::ProfilerReadings{5 << 20, 1536000});
  // 2027-03-04 05:06 local time.
  Clock().SetUtcTicks(*engine::CivilTime::ToTicks(2027, 3, 4, 5, 6, 30));
  Clock().SetFixedOffset(0);
  Clock().FreezeUtc(true);
  // One frame counted in a period that ended: a rate of 2.
  Clock().AdvanceMonotonic(1.0);
  EXPECT_EQ(RebuiltText(editor), "FPS: 2.00\nMem: 1,500K LOD-1(0.00|-1.00)\nVersion:" +
                                     orvessa::AppVersionData::GetAppVersion() +
                                     " Date:270304_0506");
}

TEST_F(FpsWatcherTest, ThirtyFramesInAPeriodShowSixtyFramesPerSecond) {
  StepToRefreshFrame();
  FpsWatcher watcher(0.95f);
  for (int frame = 1; frame < 30; ++frame) watcher.OnUIUpdate();
  EXPECT_FLOAT_EQ(watcher.fps(), 0.0f) << "the period has not ended";
  Clock().AdvanceMonotonic(0.51);
  watcher.OnUIUpdate();
  EXPECT_FLOAT_EQ(watcher.fps(), 60.0f);
  EXPECT_EQ(watcher.m_FpsAccumulator, 0);
  // The text of this refresh frame is built after the measurement, with its empty line.
  EXPECT_EQ(watcher.CacheText->GetText().rfind("FPS: 60.00\n\nMem: ", 0), 0u)
      << watcher.CacheText->GetText();
}

TEST_F(FpsWatcherTest, AfterAStallThePeriodCatchesUpHalfASecondPerFrame) {
  FpsWatcher watcher(0.95f);
  const float periodEnd = watcher.m_FpsNextPeriod;
  for (int frame = 0; frame < 10; ++frame) watcher.OnUIUpdate();
  Clock().AdvanceMonotonic(0.5 + 1.2);
  watcher.OnUIUpdate();
  EXPECT_FLOAT_EQ(watcher.fps(), 22.0f) << "eleven frames in the stalled period";
  EXPECT_FLOAT_EQ(watcher.m_FpsNextPeriod, periodEnd + 0.5f);
  watcher.OnUIUpdate();
  EXPECT_FLOAT_EQ(watcher.fps(), 2.0f);
  watcher.OnUIUpdate();
  EXPECT_FLOAT_EQ(watcher.fps(), 2.0f);
  EXPECT_FLOAT_EQ(watcher.m_FpsNextPeriod, periodEnd + 1.5f) << "past now: caught up";
  watcher.OnUIUpdate();
  EXPECT_EQ(watcher.m_FpsAccumulator, 1) << "counting in the new period";
}

TEST_F(FpsWatcherTest, TheMemoryLineGroupsAndRoundsLikePython) {
  // Expected texts: Python's format(bytes / 1048576, ',.1f'), computed with python3; the third
  // number is the Lua state's, -1 KiB without a Lua host (format(-1 / 1024, ',.1f')).
  struct Case {
    int64_t allocated, managed;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0, "Mem: 0.0M 0.0M -0.0M"},
      {1048575, 1294528184, "Mem: 1.0M 1,234.6M -0.0M"},
      {123456789012, 10486284285, "Mem: 117,737.6M 10,000.5M -0.0M"},
  };
  FpsWatcher watcher(0.95f);
  watcher.SetVersion("v");
  for (const Case& c : cases) {
    engine::Profiler::SetReadings(engine::ProfilerReadings{c.allocated, c.managed});
    const std::string text = RebuiltText(watcher);
    const size_t start = text.find("Mem: ");
    const size_t end = text.find(" LOD");
    ASSERT_NE(start, std::string::npos) << text;
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_EQ(text.substr(start, end - start), c.expected);
    // Without a zoom-level manager: level -1, sight distance 0, camera distance -1.
    EXPECT_EQ(text.substr(end), " LOD-1(0.00|-1.00)\nv");
  }
}

TEST_F(FpsWatcherTest, AWarningReplacesAProfilerMessageAndRestartsTheCountdown) {
  FpsWatcher watcher(0.95f);
  watcher.PopProfiler("slow frame");
  Clock().AdvanceMonotonic(5.0);
  Step();
  watcher.OnUIUpdate();
  EXPECT_EQ(watcher.TimeupText->GetText(), "14");

  watcher.PopWarning("script failed");
  EXPECT_EQ(watcher.WarningText->GetText(), "script failed");
  EXPECT_EQ(watcher.WarningText->GetColor(), Color::Red());
  EXPECT_EQ(watcher.TimeupText->GetText(), "20");
  EXPECT_FLOAT_EQ(watcher.WarningTextHideTime, engine::Time::RealtimeSinceStartup() + 20.0f);

  // Twenty seconds from the warning, not from the profiler message.
  Clock().AdvanceMonotonic(19.5);
  Step();
  watcher.OnUIUpdate();
  EXPECT_TRUE(watcher.IsWarningShown());
  EXPECT_EQ(watcher.TimeupText->GetText(), "0");
  Clock().AdvanceMonotonic(1.0);
  Step();
  watcher.OnUIUpdate();
  EXPECT_FALSE(watcher.IsWarningShown());
  EXPECT_FLOAT_EQ(watcher.WarningTextHideTime, 0.0f);
}

TEST_F(FpsWatcherTest, ClearingTheTextLeavesTheWarningPanel) {
  FpsWatcher watcher(0.95f);
  ASSERT_FALSE(RebuiltText(watcher).empty());
  watcher.PopWarning("boom");
  watcher.ClearText();
  EXPECT_EQ(watcher.CacheText->GetText(), "");
  EXPECT_TRUE(watcher.IsWarningShown());
  EXPECT_EQ(watcher.WarningText->GetText(), "boom");
  EXPECT_EQ(watcher.TimeupText->GetText(), "20");
}

TEST_F(FpsWatcherTest, WatchSmoothsTheValueItFormats) {
  FpsWatcher watcher(0.5f);
  EXPECT_EQ(watcher.Watch("{0:F1}", 100.0f), "50.0");
  EXPECT_EQ(watcher.Watch("{0:F1}", 100.0f), "75.0");
  EXPECT_FLOAT_EQ(watcher.Value(), 75.0f);
  log_.Clear();
  EXPECT_EQ(watcher.Watch("{0", 100.0f), "");
  EXPECT_TRUE(log_.Contains("format '{0' refused")) << "a malformed format is logged";
  EXPECT_FLOAT_EQ(watcher.Value(), 87.5f) << "the value still moves";
}

TEST_F(FpsWatcherTest, WithItsObjectsGoneTheOverlayUpdatesNothing) {
  FpsWatcher watcher(0.95f);
  engine::DestroyImmediate(engine::SceneObject::Find("__FPSCanvas__"));
  EXPECT_FALSE(watcher.CacheText);
  watcher.PopWarning("after the scene change");
  EXPECT_FALSE(watcher.IsWarningShown());
  RebuiltText(watcher);
  watcher.ClearText();
  EXPECT_GT(watcher.WarningTextHideTime, 0.0f) << "the countdown still runs";
}

}  // namespace
}  // namespace orvessa_testing
