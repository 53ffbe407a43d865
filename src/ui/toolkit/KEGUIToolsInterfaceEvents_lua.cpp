/*
 * Registers the static members of KEGUIToolsInterfaceEvents with a Lua class binder, so that
 * scripts can attach functions to interface controls by member name. Members whose parameters can
 * be taken as they stand are bound by address, while those with a flag go through a lambda that
 * takes an optional bool and hands on a plain one. The whole binding is one call chain on the
 * binder, and the lambdas capture nothing, so no state is kept between calls.
 */
#include <optional>
#include <string>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "platform/lua/Value.h"
#include "ui/toolkit/KEGUIToolsInterfaceEvents.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

namespace {

using engine::Object;
using lua::LuaFunction;
using lua::Value;
using Flag = std::optional<bool>;

}  // namespace

// The members that attach Lua functions to controls. Flags the scripts leave out read as false.
void BindKEGUIToolsInterfaceEvents(lua::ClassBinder<>& binder) {
  using T = KEGUIToolsInterfaceEvents;
  // The quoted strings are the names scripts look up, so spellings such as AddScrowViewChange or
  // AddSripteClick have to stay as they are: changing one breaks the scripts that call it.
  binder
      .StaticField(
          "lastClick", [] { return T::lastClick(); },
          [](engine::SceneObject* object) { T::SetlastClick(object); })
      .Static("IsLastClick", &T::IsLastClick)
      .Static(
          "AddClick",
          [](Object* obj, const LuaFunction& func, const Value& luaself, Flag remove,
             const Value& args) { T::AddClick(obj, func, luaself, remove.value_or(false), args); })
      .Static("AddClickOnce", &T::AddClickOnce)
      .Static("AddClickReplace", &T::AddClickReplace)
      // AddClickInternal takes an engine action: it is the engine side's, not the scripts'.
      .Static("RemoveClickListener", &T::RemoveClickListener)
      .Static("AddLongPressed", &T::AddLongPressed)
      .Static("AddToggleClick",
              [](Object* obj, const LuaFunction& func, const Value& luaself, Flag remove,
                 const Value& arg) {
                // Only an empty flag turns into false; a true or false given by the script passes
                // through unchanged.
                T::AddToggleClick(obj, func, luaself, remove.value_or(false), arg);
              })
      .Static("AddToggleOnce", &T::AddToggleOnce)
      .Static("AddSliderChange",
              [](Object* slider, const LuaFunction& func, const Value& luaself, Flag remove,
                 const Value& args) {
                T::AddSliderChange(slider, func, luaself, remove.value_or(false), args);
              })
      .Static("AddScrowViewChange",
              [](Object* view, const LuaFunction& func, const Value& luaself, Flag remove,
                 const Value& args) {
                T::AddScrowViewChange(view, func, luaself, remove.value_or(false), args);
              })
      .Static("AddDropDownValueChange",
              [](Object* dropdown, const LuaFunction& func, const Value& luaself, Flag remove) {
                // There is no extra argument value here, unlike the click and slider members, so
                // the flag is last and a script can stop after luaself.
                T::AddDropDownValueChange(dropdown, func, luaself, remove.value_or(false));
              })
      .Static("AddDropDownOptions",
              [](Object* dropdown, const lua::LuaTable& texts) {
                // StringsOf turns the Lua table into the list of strings before the call, so the
                // toolkit method never handles a Lua table.
                T::AddDropDownOptions(dropdown, StringsOf(texts));
              })
      .Static("AddInputFieldValueChange",
              [](Object* input, const LuaFunction& func, const Value& luaself, Flag remove) {
                T::AddInputFieldValueChange(input, func, luaself, remove.value_or(false));
              })
      .Static("AddInputFieldEndEdit",
              [](Object* input, const LuaFunction& func, const Value& luaself, Flag remove) {
                T::AddInputFieldEndEdit(input, func, luaself, remove.value_or(false));
              })
      .Static("SetInputFieldCharactLimit", &T::SetInputFieldCharactLimit)
      .Static("AddHyperlinkClick", &T::AddHyperlinkClick)
      .Static("AddPageSwitchViewValueChange", &T::AddPageSwitchViewValueChange)
      .Static("AddPageViewValueChange", &T::AddPageViewValueChange)
      .Static("AddPageRenderingChange", &T::AddPageRenderingChange)
      .Static("SetMasteryPageChange",
              [](Object* trans, int page, Flag move) {
                // A call with only a transform and page 2 arrives as (trans, 2, false).
                T::SetMasteryPageChange(trans, page, move.value_or(false));
              })
      .Static("AddSripteClick", &T::AddSripteClick)
      .Static("CallSripteClick", &T::CallSripteClick)
      .Static("SetSliderValueChange",
              [](Object* slider, float value, float duration, Flag snapping) {
                T::SetSliderValueChange(slider, value, duration, snapping.value_or(false));
              })
      .Static("SetSliderValueChangeWithFinishCB",
              [](Object* slider, float value, float duration, Flag snapping,
                 const LuaFunction& callback) {
                // The flag sits before the callback, so a script that does not care about snapping
                // must still fill its place; otherwise the callback would land in the flag's
                // position.
                T::SetSliderValueChangeWithFinishCB(slider, value, duration,
                                                    snapping.value_or(false), callback);
              })
      .Static("SetButtonNoClick", &T::SetButtonNoClick)
      .Static("SetTapTip", &T::SetTapTip)
      .Static("DoCallback", &T::DoCallback);
}

}  // namespace orvessa
