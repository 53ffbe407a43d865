#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/Value.h"

namespace engine {
class Object;
class SceneObject;
}  // namespace engine

namespace orvessa {

// The static toolkit's interface events: Lua functions attached to the controls' events (clicks,
// toggles, sliders, scroll views, dropdowns, input fields, pages, scene sprites). Its members are
// statics of the scripts' "KEGUITools" table, bound in KEGUIToolsInterfaceEvents_lua.cpp. Main
// thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsInterfaceEvents {
 public:
  KEGUIToolsInterfaceEvents() = delete;

  // --- interface events ---
  // Lua functions attached to controls are called with the caller's value first (as a rule the
  // window table), then the control, then the event's values, then the caller's extra
  // argument; their script errors are reported by the Lua call layer and detach nothing.
  // Complaints go to the scripts' log (LuaLog) unless a member says otherwise, and the call
  // then attaches nothing. Controls resolve with GetComponentByObj.

  // The object of the button or toggle whose toolkit click or value listener ran last; set
  // before the Lua function is called. None at the start.
  static engine::SceneObject* lastClick();
  static void SetlastClick(engine::SceneObject* object);
  // Whether the value is lastClick itself (a component of that object is not).
  static bool IsLastClick(engine::Object* object);

  // func(luaself, button, args) on every click of the button behind `obj`. A tutorial lock on
  // the button's object takes it into its kept event; otherwise it goes to the object's
  // DelayClickButton, else NoContinueClickButton, else the button's own click event, whose
  // run-time listeners are removed first when `removeListener` is true. Complaints:
  // "!Input param1[button] is null.", "!Input param2[func] is null.".
  static void AddClick(engine::Object* obj, const lua::LuaFunction& func, const lua::Value& luaself,
                       bool removeListener, const lua::Value& args);
  // As AddClick without the lock or the clearing; the handler removes itself after its call.
  static void AddClickOnce(engine::Object* button, const lua::LuaFunction& func,
                           const lua::Value& luaself, const lua::Value& args);
  // As AddClickOnce, but the button's click event, with all its listeners, is first set aside
  // and replaced by an empty one; once the handler has run the set-aside event is put back. A
  // second replace before the click swaps only the pending handler: the event set aside stays
  // the original one.
  static void AddClickReplace(engine::Object* button, const lua::LuaFunction& func,
                              const lua::Value& luaself, const lua::Value& args);
  // The engine's own click handler: on the object's DelayClickButton, else the button's click
  // event (cleared first when `removeListener` is true). Complaints go to the engine log.
  static void AddClickInternal(engine::Object* button, const std::function<void()>& action,
                               bool removeListener);
  // Removes the run-time listeners of the button's own click event. Null: the complaint
  // "!Input param1[button] is null."; no button: nothing.
  static void RemoveClickListener(engine::Object* obj);
  // func(luaself, button, args) on every long press: the button's UIHoldDownObject (added when
  // missing) gets the times in seconds and loses its run-time listeners first. A null button
  // writes "!Input param1[button] is null." to the engine log; lastClick is left alone.
  static void AddLongPressed(engine::Object* button, float startTime, float interval,
                             const lua::LuaFunction& func, const lua::Value& luaself,
                             const lua::Value& args);
  // func(luaself, toggle, isOn, arg) on every change of the toggle, through its tutorial lock
  // when it carries one. Complaint: "!Input param1[toggle] is null.".
  static void AddToggleClick(engine::Object* obj, const lua::LuaFunction& func,
                             const lua::Value& luaself, bool removeListener, const lua::Value& arg);
  // The same once, on the toggle's own event, without lock or clearing.
  static void AddToggleOnce(engine::Object* toggle, const lua::LuaFunction& func,
                            const lua::Value& luaself, const lua::Value& arg);
  // func(luaself, slider, value, args). Complaint: "!Input param1[slider] is null.".
  static void AddSliderChange(engine::Object* slider, const lua::LuaFunction& func,
                              const lua::Value& luaself, bool removeListener,
                              const lua::Value& args);
  // func(luaself, scroll view, x, y, args, content's anchored position), x and y normalised.
  // Complaint: "!Input param1[slider] is null.".
  static void AddScrowViewChange(engine::Object* scrollView, const lua::LuaFunction& func,
                                 const lua::Value& luaself, bool removeListener,
                                 const lua::Value& args);
  // func(luaself, index), the dropdown's own index from 0. Complaint:
  // "!Input param1[dropdown] is null.".
  static void AddDropDownValueChange(engine::Object* dropdown, const lua::LuaFunction& func,
                                     const lua::Value& luaself, bool removeListener);
  // Option i gets text i, missing options are appended, options beyond the list stay. No
  // dropdown: an engine-log line, nothing changes.
  static void AddDropDownOptions(engine::Object* dropdown, const std::vector<std::string>& texts);
  // func(luaself, text) on each change; func(luaself) when editing ends. Complaint:
  // "!Input param1[inputField] is null.".
  static void AddInputFieldValueChange(engine::Object* inputField, const lua::LuaFunction& func,
                                       const lua::Value& luaself, bool removeListener);
  static void AddInputFieldEndEdit(engine::Object* inputField, const lua::LuaFunction& func,
                                   const lua::Value& luaself, bool removeListener);
  // The input field's character limit. Complaint: "!Input param1[inputField] is null.".
  static void SetInputFieldCharactLimit(engine::Object* inputField, int max);
  // These replace the single callback of the component behind the object, silently doing
  // nothing without one: func(luaself, args) on a hyperlink click; func(luaself, page, args)
  // with the page switch's page as it gives it; func(luaself, page + 1, page transform, args)
  // when the paged view shows or renders a page.
  static void AddHyperlinkClick(engine::Object* trans, const lua::LuaFunction& func,
                                const lua::Value& luaself, const lua::Value& args);
  static void AddPageSwitchViewValueChange(engine::Object* trans, const lua::LuaFunction& func,
                                           const lua::Value& luaself, const lua::Value& args);
  static void AddPageViewValueChange(engine::Object* trans, const lua::LuaFunction& func,
                                     const lua::Value& luaself, const lua::Value& args);
  static void AddPageRenderingChange(engine::Object* trans, const lua::LuaFunction& func,
                                     const lua::Value& luaself, const lua::Value& args);
  // The carousel behind the object jumps to the page counted from 1; nothing without one.
  static void SetMasteryPageChange(engine::Object* trans, int page, bool move);
  // func(luaself, arg) on every tap of the scene sprite (added, never clearing). Complaints:
  // "!Input param1[Transform] is null.", "!Input param2[func] is null.",
  // "!Input param3[SripteInteractHelper] is null.".
  static void AddSripteClick(engine::Object* trans, const lua::LuaFunction& func,
                             const lua::Value& luaself, const lua::Value& arg);
  // Raises the scene sprite's tap as a tap would; complaints as AddSripteClick's.
  static void CallSripteClick(engine::Object* trans);
  // Tweens the slider's value to the target over `duration` seconds, rounding every value
  // when `snapping`; the callback, when given, runs when the tween completes. Complaint:
  // "!Input param1[slider] is null.".
  static void SetSliderValueChange(engine::Object* slider, float value, float duration,
                                   bool snapping);
  static void SetSliderValueChangeWithFinishCB(engine::Object* slider, float value, float duration,
                                               bool snapping, const lua::LuaFunction& callback);
  // The button's interactable flag. No button: the Lua warning
  // "SetButtonNoClick faild,Not found Button, <object>".
  static void SetButtonNoClick(engine::Object* obj, bool enable);
  // The text of option 0 of the dropdown on the child "TapTip"; a missing child writes
  // "Not found transform[<transform>] in <hierarchy>" to the engine log.
  static void SetTapTip(engine::SceneObject* object, const std::string& text);
  // Calls a program callback with a one-element array holding the parameter; a value that is
  // not one (every value a script holds) is ignored.
  static void DoCallback(const lua::Value& callback, const lua::Value& parameter);
};

}  // namespace orvessa
