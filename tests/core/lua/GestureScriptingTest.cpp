#include <string>

#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/GestureLibrary.h"

namespace orvessa_testing {
namespace {

// Scripts build the gesture library, listen to its recognizers and read the gestures.
class GestureScripting : public ScriptFixture {
 protected:
  // The listeners, the filter and the hook hold their Lua functions until the scene object
  // goes and the two are cleared.
  void TearDown() override {
    Run("GestureLibrary.SetGlobalTouchFilter(nil) GestureLibrary.SetFingerEventHook(nil)");
    if (engine::SceneObject* host = engine::SceneObject::Find("SceneManager")) {
      engine::DestroyImmediate(host);
    }
    ScriptFixture::TearDown();
  }
};

TEST_F(GestureScripting, AScriptHearsAPinchAndReadsItsGapAndDelta) {
  Run(R"(
    InputDriver.TouchSupported = true
    local host = SceneObject.New('SceneManager')
    host:AddComponent('GestureLibrary')
    pinch = host:AddComponent('PinchRecognizer')
    seen = {}
    pinch:AddListener(function(r)
      local g = r.Current
      seen[#seen + 1] = string.format('%d %g %g %d', g.Phase, g.Gap, g.Delta, #g.Fingers)
    end)
    InputDriver.TouchBegan(0, {100, 100})
    InputDriver.TouchBegan(1, {200, 100})
  )");
  Step();
  Run("InputDriver.TouchMoved(1, {230, 100})");
  Step();
  Run("InputDriver.TouchEnded(1, {230, 100})");
  Step();
  const auto results = Run(R"(
    return table.concat(seen, ';'), GestureLibrary.IsRunning, GestureLibrary.IsMouseInput,
           pinch.MinDistance, GestureState.Ended
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsString(), "1 130 30 2;4 130 0 2");
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 5.0);
  EXPECT_EQ(results[4].AsInteger(), 4);
}

TEST_F(GestureScripting, AScriptFilterAndHookSeeTheTouches) {
  Run(R"(
    InputDriver.TouchSupported = true
    local host = SceneObject.New('SceneManager')
    host:AddComponent('GestureLibrary')
    host:AddComponent('FingerDownDetector')
    tap = host:AddComponent('TapRecognizer')
    hooked = {}
    GestureLibrary.SetGlobalTouchFilter(function(finger, x, y) return x > 50 end)
    GestureLibrary.SetFingerEventHook(function(kind, finger, x, y)
      hooked[#hooked + 1] = kind .. ' ' .. finger .. ' ' .. x
    end)
    InputDriver.TouchBegan(0, {10, 100})
    InputDriver.TouchBegan(1, {80, 100})
  )");
  Step();
  Run("InputDriver.TouchEnded(0, {10, 100}) InputDriver.TouchEnded(1, {80, 100})");
  Step();
  const auto results = Run("return table.concat(hooked, ';'), tap.Current.TapCount");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].AsString(), "down 1 80.0");
  EXPECT_EQ(results[1].AsInteger(), 1) << "the refused finger is no second finger on the tap";
}

}  // namespace
}  // namespace orvessa_testing
