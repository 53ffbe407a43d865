// Script bindings of the engine's input: the frame's fingers, mouse and keyboard (Input), the
// driver that feeds them (InputDriver), and the KeyCode and TouchPhase values.

#include <optional>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace lua {

// A touch crosses as a plain table {fingerId, position, deltaPosition, tapCount, phase}.
template <>
struct Stack<engine::Touch> {
  // Leaves exactly one new table on top of the stack. Each value is pushed above that table, so
  // the table sits at -2 when lua_setfield stores the value and pops it again. A new field must
  // keep this push-then-set pairing, and the size hint of 5 in lua_createtable counts the named
  // fields.
  static void Push(lua_State* L, const engine::Touch& touch) {
    lua_createtable(L, 0, 5);
    lua_pushinteger(L, touch.fingerId);
    lua_setfield(L, -2, "fingerId");
    // Pushes a nested {x, y} table made for this touch alone, so a script that writes to
    // touch.position changes only its own copy.
    orvessa::script_tables::PushVector2(L, touch.position);
    lua_setfield(L, -2, "position");
    orvessa::script_tables::PushVector2(L, touch.deltaPosition);
    lua_setfield(L, -2, "deltaPosition");
    lua_pushinteger(L, touch.tapCount);
    lua_setfield(L, -2, "tapCount");
    // The phase crosses as the enum's underlying number, not as its name.
    lua_pushinteger(L, static_cast<lua_Integer>(touch.phase));
    lua_setfield(L, -2, "phase");
  }
};

}  // namespace lua

namespace orvessa {

namespace {

using engine::Input;
using engine::InputDriver;
using engine::KeyCode;
using engine::Vector2;

// Feeding needs a running player; without one the call is logged and does nothing.
template <class Call>
void WithDriver(const char* what, const Call& call) {
  // The driver is looked up on every call and not kept, so functions registered before a player
  // runs start working once one does. The call runs before this function returns, which is why the
  // lambdas below may capture their parameters by reference.
  if (InputDriver* driver = InputDriver::Current()) {
    call(*driver);
  } else {
    // The bound name is passed in only for this message: "LoadScript" gives
    // "InputDriver.LoadScript: no player is running". No Lua error is raised, so the script
    // carries on.
    engine::Debug::LogWarning(std::string("InputDriver.") + what + ": no player is running");
  }
}

}  // namespace

// Publishes the reading side of input. The fields are bound to getter functions with no setter;
// scripts change TouchSupported and MousePresent through InputDriver instead.
void RegisterInput(lua::LuaState& state) {
  lua::BindEnum<KeyCode>(state, "KeyCode", engine::kKeyCodeNames);
  // The phase names are listed by hand here, unlike the key names, which come from the engine's
  // own table. A phase added to the enum needs an entry here before scripts can name it.
  lua::BindEnum<engine::TouchPhase>(state, "TouchPhase",
                                    {{"Began", engine::TouchPhase::Began},
                                     {"Moved", engine::TouchPhase::Moved},
                                     {"Stationary", engine::TouchPhase::Stationary},
                                     {"Ended", engine::TouchPhase::Ended},
                                     {"Canceled", engine::TouchPhase::Canceled}});
  lua::ClassBinder<>(state, "Input")
      .StaticField("TouchCount", &Input::TouchCount)
      .StaticField("TouchSupported", &Input::TouchSupported)
      .StaticField("MousePresent", &Input::MousePresent)
      .StaticField("MousePosition", &Input::MousePosition)
      .StaticField("MouseScrollDelta", &Input::MouseScrollDelta)
      .Static("GetTouch", &Input::GetTouch)
      .Static("GetMouseButton", &Input::GetMouseButton)
      .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
      .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
      .Static("GetKey", &Input::GetKey)
      .Static("GetKeyDown", &Input::GetKeyDown)
      .Static("GetKeyUp", &Input::GetKeyUp)
      .Static("GetButtonDown", &Input::GetButtonDown);
}

// Publishes the feeding side. Events and setters go through WithDriver, while the two switches are
// read back from Input, the same source that the Input table uses.
void RegisterInputDriver(lua::LuaState& state) {
  // The tap limits and the button count are plain values and not functions, so small lambdas wrap
  // them to give StaticField something to call.
  lua::ClassBinder<>(state, "InputDriver")
      .StaticField("TapInterval", [] { return InputDriver::TapInterval; })
      .StaticField("TapDistance", [] { return InputDriver::TapDistance; })
      .StaticField("MouseButtonCount", [] { return InputDriver::MouseButtonCount; })
      .StaticField(
          "TouchSupported", [] { return Input::TouchSupported(); },
          [](bool on) {
            // Without a player the assignment is logged and dropped, so reading the field
            // afterwards need not give the value just written.
            WithDriver("TouchSupported", [&](InputDriver& d) { d.SetTouchSupported(on); });
          })
      .StaticField(
          "MousePresent", [] { return Input::MousePresent(); },
          [](bool on) {
            WithDriver("MousePresent", [&](InputDriver& d) { d.SetMousePresent(on); });
          })
      .Static("TouchBegan",
              [](int finger, const Vector2& at) {
                // The position may come in either table form, so TouchBegan(0, {120, 300}) and
                // TouchBegan(0, {x = 120, y = 300}) feed the same touch.
                WithDriver("TouchBegan", [&](InputDriver& d) { d.TouchBegan(finger, at); });
              })
      .Static("TouchMoved",
              [](int finger, const Vector2& at) {
                WithDriver("TouchMoved", [&](InputDriver& d) { d.TouchMoved(finger, at); });
              })
      .Static("TouchEnded",
              [](int finger, const Vector2& at) {
                WithDriver("TouchEnded", [&](InputDriver& d) { d.TouchEnded(finger, at); });
              })
      .Static("TouchCanceled",
              [](int finger) {
                // Canceling takes the finger alone; the other touch events also need a position.
                WithDriver("TouchCanceled", [&](InputDriver& d) { d.TouchCanceled(finger); });
              })
      .Static("MouseButtonPressed",
              [](int button) {
                WithDriver("MouseButtonPressed",
                           [&](InputDriver& d) { d.MouseButtonPressed(button); });
              })
      .Static("MouseButtonReleased",
              [](int button) {
                WithDriver("MouseButtonReleased",
                           [&](InputDriver& d) { d.MouseButtonReleased(button); });
              })
      .Static("MouseMoved",
              [](const Vector2& at) {
                WithDriver("MouseMoved", [&](InputDriver& d) { d.MouseMoved(at); });
              })
      .Static("MouseScrolled",
              [](const Vector2& delta) {
                WithDriver("MouseScrolled", [&](InputDriver& d) { d.MouseScrolled(delta); });
              })
      .Static(
          "KeyPressed",
          [](KeyCode key) { WithDriver("KeyPressed", [&](InputDriver& d) { d.KeyPressed(key); }); })
      .Static("KeyReleased",
              [](KeyCode key) {
                WithDriver("KeyReleased", [&](InputDriver& d) { d.KeyReleased(key); });
              })
      .Static("LoadScript",
              [](const std::string& path) {
                // Starts as false because WithDriver skips the lambda when no player runs. A
                // script gets false both then and when the driver reports a failed load; the
                // warning from WithDriver marks the first case.
                bool loaded = false;
                WithDriver("LoadScript", [&](InputDriver& d) { loaded = d.LoadScript(path); });
                return loaded;
              })
      .Static("ScriptEventsLeft", [] {
        // Asks for the driver directly, so polling this without a player logs nothing. It then
        // returns 0, the same as a finished script, and a loop that waits for 0 still ends.
        const InputDriver* driver = InputDriver::Current();
        return driver ? driver->ScriptEventsLeft() : 0;
      });
}

}  // namespace orvessa
