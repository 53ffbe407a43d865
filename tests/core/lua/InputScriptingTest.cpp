/*
 * Checks the Lua side of the input system: scripts feed events through InputDriver and read them
 * back through Input. What is fed becomes visible only after a Step, so the tests alternate
 * between feeding, stepping and reading. Edges such as GetKeyDown last one frame, while held
 * states stay until the release. The remaining tests cover the settings exposed as fields, the
 * errors for wrong use, and playing events from a script file by frame number.
 */
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "platform/engine/input/Input.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

class InputScripting : public ScriptFixture {};

TEST_F(InputScripting, AScriptFeedsInputAndReadsItTheNextFrame) {
  // The positions are deliberately given in three forms, a Vector2, a table with x and y, and an
  // array, since the driver accepts them alike.
  Run(R"(
    InputDriver.TouchBegan(1, Vector2.New(100, 50))
    InputDriver.MouseMoved({x = 30, y = 40})
    InputDriver.MouseButtonPressed(1)
    InputDriver.MouseScrolled({0, -2})
    InputDriver.KeyPressed(KeyCode.Escape)
  )");
  // Nothing is visible yet: the events wait for the next frame.
  EXPECT_EQ(engine::Input::TouchCount(), 0);
  Step();
  const auto results = Run(R"(
    local t = Input.GetTouch(0)
    return Input.TouchCount, t.fingerId, t.position.x, t.position.y, t.deltaPosition.x,
           t.tapCount, t.phase == TouchPhase.Began, Input.GetTouch(1),
           Input.MousePosition.x, Input.MousePosition.z, Input.MouseScrollDelta.y,
           Input.GetMouseButton(1), Input.GetMouseButtonDown(1), Input.GetMouseButtonUp(1),
           Input.GetMouseButton(0), Input.GetKeyDown(KeyCode.Escape), Input.GetKey(KeyCode.A),
           Input.GetButtonDown('Submit')
  )");
  // The count also guards the positions below. The missing second touch is a nil in the middle of
  // the list and must keep its place, or the later indexes would shift.
  ASSERT_EQ(results.size(), 18u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_EQ(results[1].AsInteger(), 1);
  EXPECT_DOUBLE_EQ(results[2].AsNumber(), 100.0);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 50.0);
  EXPECT_DOUBLE_EQ(results[4].AsNumber(), 0.0);
  EXPECT_EQ(results[5].AsInteger(), 1);
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_TRUE(results[7].IsNil()) << "no second touch";
  EXPECT_DOUBLE_EQ(results[8].AsNumber(), 30.0);
  // The mouse was moved with x and y only, yet its position reads as three components with z at 0.
  EXPECT_DOUBLE_EQ(results[9].AsNumber(), 0.0);
  EXPECT_DOUBLE_EQ(results[10].AsNumber(), -2.0);
  EXPECT_TRUE(results[11].AsBool());
  EXPECT_TRUE(results[12].AsBool());
  EXPECT_FALSE(results[13].AsBool());
  EXPECT_FALSE(results[14].AsBool());
  EXPECT_TRUE(results[15].AsBool());
  EXPECT_FALSE(results[16].AsBool());
  EXPECT_FALSE(results[17].AsBool());

  Run("InputDriver.TouchMoved(1, {110, 50}) InputDriver.MouseButtonReleased(1)");
  Step();
  const auto moved = Run(R"(
    local t = Input.GetTouch(0)
    return t.phase == TouchPhase.Moved, t.deltaPosition.x, Input.GetMouseButtonUp(1),
           Input.GetKeyDown(KeyCode.Escape), Input.GetKey(KeyCode.Escape)
  )");
  ASSERT_EQ(moved.size(), 5u);
  EXPECT_TRUE(moved[0].AsBool());
  // The delta is measured from the position of the previous frame: 110 - 100 = 10.
  EXPECT_DOUBLE_EQ(moved[1].AsNumber(), 10.0);
  EXPECT_TRUE(moved[2].AsBool());
  // Escape was pressed a frame ago and never released, so the down edge is over but the key still
  // counts as held.
  EXPECT_FALSE(moved[3].AsBool());
  EXPECT_TRUE(moved[4].AsBool());
}

TEST_F(InputScripting, TheDriverSettingsAndConstantsAreFields) {
  const auto results = Run(R"(
    local before = Input.TouchSupported
    InputDriver.TouchSupported = true
    InputDriver.MousePresent = false
    return before, Input.TouchSupported, Input.MousePresent, InputDriver.TouchSupported,
           InputDriver.TapInterval, InputDriver.TapDistance, InputDriver.MouseButtonCount,
           KeyCode.Return, KeyCode.A, TouchPhase.Canceled
  )");
  ASSERT_EQ(results.size(), 10u);
  // The script reads this value before it turns touch support on, so it is the default and the
  // next result is the changed one.
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_DOUBLE_EQ(results[4].AsNumber(), 0.5);
  EXPECT_DOUBLE_EQ(results[5].AsNumber(), 25.0);
  EXPECT_EQ(results[6].AsInteger(), 3);
  EXPECT_EQ(results[7].AsInteger(), 13);
  EXPECT_EQ(results[8].AsInteger(), 97);
  EXPECT_EQ(results[9].AsInteger(), 4);
  EXPECT_THAT(ErrorOf("Input.TouchCount = 2"), HasSubstr("read-only"));
  // Keys are passed as KeyCode numbers. A key name is an argument error and is not looked up.
  EXPECT_THAT(ErrorOf("Input.GetKey('Escape')"),
              HasSubstr("bad argument #1 to 'GetKey' (number expected, got string)"));
}

TEST_F(InputScripting, AScriptPlaysAnInputScriptFile) {
  const std::string file = (Folder() / "keys.input").string();
  // A line begins with the frame in which its event is played, here frames 3 and 4.
  std::ofstream(file) << "3 key-down Space\n4 key-up Space\n";
  state_.SetGlobal("path", lua::Value(file));
  const auto loaded =
      Run("return InputDriver.LoadScript(path), InputDriver.ScriptEventsLeft(), "
          "InputDriver.LoadScript(path .. '.none')");
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_TRUE(loaded[0].AsBool());
  EXPECT_EQ(loaded[1].AsInteger(), 2);
  // A file that cannot be loaded returns false and leaves the script already loaded in place, as
  // the key events below still arrive.
  EXPECT_FALSE(loaded[2].AsBool());
  // After frames 0 to 2 nothing has been played. The next step is frame 3 and presses the key, the
  // one after is frame 4 and releases it.
  StepFrames(3);  // frames 0, 1, 2
  EXPECT_FALSE(Run("return Input.GetKey(KeyCode.Space)")[0].AsBool());
  Step();
  EXPECT_TRUE(Run("return Input.GetKeyDown(KeyCode.Space)")[0].AsBool());
  Step();
  EXPECT_TRUE(Run("return Input.GetKeyUp(KeyCode.Space)")[0].AsBool());
  EXPECT_EQ(Run("return InputDriver.ScriptEventsLeft()")[0].AsInteger(), 0);
}

}  // namespace
}  // namespace orvessa_testing
