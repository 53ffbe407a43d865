/*
 * Publishes LuaUIController to scripts as a Lua class, tying script-side names to its statics,
 * properties and methods. Where a script passes window arguments as a Lua table, a lambda converts
 * them with WindowArgsOf before forwarding the call. The update and loop entries take the script's
 * callback as a raw Lua value and hand it on unchanged, with a time in seconds as the last
 * argument. No state is kept here; the work is done by the controller the script calls on.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowScriptArgs.h"

namespace orvessa {

using Value = lua::Value;

void RegisterLuaUIController(lua::LuaState& state) {
  using C = LuaUIController;
  // The strings are the names scripts use, so renaming a C++ member is harmless to them while
  // changing a string breaks the scripts that call it.
  lua::ClassBinder<C>(state, "LuaUIController")
      .Static("New", lua::ComponentConstructor<C>())
      .StaticField("OpFlagInsert", [] { return C::OpFlagInsert; })
      .StaticField("OpFlagRemove", [] { return C::OpFlagRemove; })
      .Static("GetWinDepth", &C::GetWinDepth)
      .Static("IsIgnoreLua", &C::IsIgnoreLua)
      .Static("EnableInvokLoop", &C::EnableInvokLoop)
      .Method("GetLua", [](const C& controller) { return controller.GetLua(); })
      .Method("SetLuaTable", &C::SetLuaTable)
      .Property("UILuaPath", &C::UILuaPath)
      // Nil until the first open.
      .Property("LastOnOpenArgs", [](const C& controller) { return controller.LastOnOpenArgs(); })
      .Method("ClearLuaTableCache", &C::ClearLuaTableCache)
      .Method("CheckInitScript", &C::CheckInitScript)
      .Method("CallLuaFunction",
              [](const C& controller, const std::string& name, const lua::LuaTable& args) {
                // CallLuaFunction needs a list, so a table that yields no arguments becomes an
                // empty one. ReloadLua below gets the optional itself and can tell "no arguments"
                // from "an empty list".
                return controller.CallLuaFunction(name, WindowArgsOf(args).value_or(C::Args{}));
              })
      .Method("CallLuaSelf", [](const C& controller,
                                const std::string& name) { return controller.CallLuaSelf(name); })
      .Method("CallLuaSelf1",
              [](const C& controller, const std::string& name, const Value& value) {
                return controller.CallLuaSelf1(name, value);
              })
      // The arguments come as an array; nil reopens without any.
      .Method("ReloadLua",
              [](C& controller, const lua::LuaTable& args) {
                controller.ReloadLua(WindowArgsOf(args));
              })
      .Method("IsCachedLuaTable", &C::IsCachedLuaTable)
      .Method(
          "InvokeOnUpdate",
          [](C& controller, const Value& callback, float seconds) {
            // Two overloads share this name: callback and seconds lands here, callback, args and
            // seconds in the next one. The number of arguments tells them apart.
            controller.InvokeOnUpdate(callback, seconds);
          },
          [](C& controller, const Value& callback, const Value& args, float seconds) {
            controller.InvokeOnUpdate(callback, args, seconds);
          })
      .Method("InvokeOnLoop",
              [](C& controller, const Value& callback, const Value& args, float seconds) {
                // There is only this one form, so a script with nothing to pass must still fill
                // the args position before seconds.
                controller.InvokeOnLoop(callback, args, seconds);
              })
      .Method(
          "CancelInvokeOnUpdate",
          [](C& controller, const Value& callback) { controller.CancelInvokeOnUpdate(callback); })
      .Method("InvokeOnFixedUpdate",
              [](C& controller, const Value& callback, float seconds) {
                controller.InvokeOnFixedUpdate(callback, seconds);
              })
      .Method("InvokeOnFixeUpdate",
              [](C& controller, const Value& callback, const Value& args, float seconds) {
                // The form with args is bound under its own spelling, InvokeOnFixeUpdate, while
                // InvokeOnFixedUpdate takes just callback and seconds. Scripts must use the exact
                // name of the form they want.
                controller.InvokeOnFixeUpdate(callback, args, seconds);
              })
      .Method("InvokeOnFixedLoop",
              [](C& controller, const Value& callback, const Value& args, float seconds) {
                controller.InvokeOnFixedLoop(callback, args, seconds);
              })
      .Method("CancelInvokeOnFixedUpdate", [](C& controller, const Value& callback) {
        controller.CancelInvokeOnFixedUpdate(callback);
      });
}

}  // namespace orvessa
