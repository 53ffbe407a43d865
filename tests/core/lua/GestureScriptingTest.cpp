/*
 * Drives the gesture components from Lua and checks what the scripts hear. A test builds a host
 * object with the components it needs, feeds touches through InputDriver and steps frames so that
 * they are processed, while Lua callbacks collect strings that C++ compares at the end. The last
 * test takes another path: a C++ ray-cast function is plugged into ScreenRaycaster and the script
 * reads its hit as a table. Filter, hook and ray-cast function are set on the types and not on an
 * object, so they must be reset explicitly.
 */
#include <string>

#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/ScreenRaycaster.h"

namespace orvessa_testing {
namespace {

// Scripts build the gesture library, listen to its recognizers and read the gestures.
class GestureScripting : public ScriptFixture {
 protected:
  // The listeners, the filter and the hook hold their Lua functions until the scene object
  // goes and the two are cleared.
  void TearDown() override {
    // Destroying the host does not reach these two, as they belong to GestureLibrary itself.
    // Passing nil has to happen while scripts can still run, hence before the base TearDown.
    Run("GestureLibrary.SetGlobalTouchFilter(nil) GestureLibrary.SetFingerEventHook(nil)");
    // The host is looked up by name, so a test must call it "SceneManager" for its listeners to be
    // released here.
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
  // The fingers start 100 apart, and the step that only sees them land adds no entry. Moving one
  // from x 200 to 230 gives a gap of 130 and a delta of 130 - 100 = 30. Lifting it reports phase 4
  // with the same gap, delta 0 and both fingers still listed.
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
  // The filter accepts x > 50, so finger 0 at x 10 is refused before the hook and only finger 1 at
  // x 80 is heard. Lua prints the float coordinate as "80.0". The lifts add no entry.
  EXPECT_EQ(results[0].AsString(), "down 1 80.0");
  EXPECT_EQ(results[1].AsInteger(), 1) << "the refused finger is no second finger on the tap";
}

TEST_F(GestureScripting, AScriptReadsTheRayCastersHitAsATable) {
  engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
  eye->SetTag(engine::Camera::MainCameraTag);
  eye->AddComponent<engine::Camera>();
  engine::SceneObject* host = engine::SceneObject::Create("SceneManager");
  host->AddComponent<engine::gestures::ScreenRaycaster>();
  // The hit stores a plain Component reference, so a transform can stand in for a collider and the
  // script can still follow it to its scene object.
  engine::Component* collider = host->GetTransform();
  engine::gestures::ScreenRaycaster::SetRaycastFunction(
      [collider](const engine::Ray&, float, int, engine::gestures::ScreenRaycastHit& hit) {
        hit.collider = engine::Ref<engine::Component>(collider);
        hit.point = {1, 2, 3};
        hit.distance = 7;
        return true;
      });
  const auto results = Run(R"(
    local caster = SceneObject.Find('SceneManager'):GetComponent('ScreenRaycaster')
    local hit = caster:Raycast({10, 10})
    return hit.collider.SceneObject.Name, hit.point.y, hit.distance, caster.LayerMask
  )");
  // The function is set for the whole type. Resetting it serves the next check and also keeps the
  // lambda, with its raw pointer to the transform, from being used by later tests.
  engine::gestures::ScreenRaycaster::SetRaycastFunction(nullptr);
  const auto none = Run(
      "return SceneObject.Find('SceneManager'):GetComponent('ScreenRaycaster'):Raycast({10, 10})");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].AsString(), "SceneManager");
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), 2.0);
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 7.0);
  // The mask was never set, so this is the default: -1 has all bits on.
  EXPECT_EQ(results[3].AsInteger(), -1);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none[0].IsNil()) << "without a physics query nothing is hit";
}

}  // namespace
}  // namespace orvessa_testing
