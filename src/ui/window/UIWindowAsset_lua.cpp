/*
 * Lets Lua scripts create a window's root component, read and change its template settings and
 * install its open and close callbacks. Settings are exchanged by value, and Lua functions are
 * wrapped into native callbacks. The getter of the model list keeps a reference to the Lua state,
 * so the state must outlive the binding.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/UIWindowAsset.h"

namespace orvessa {

void RegisterUIWindowAsset(lua::LuaState& state) {
  lua::ClassBinder<UIWindowAsset>(state, "UIWindowAsset")
      .Static("New", lua::ComponentConstructor<UIWindowAsset>())
      .Property(
          "StringArgument", [](const UIWindowAsset& asset) { return asset.StringArgument; },
          [](UIWindowAsset& asset, const std::string& words) { asset.StringArgument = words; })
      .Property(
          "ScriptFolder", [](const UIWindowAsset& asset) { return asset.ScriptFolder; },
          [](UIWindowAsset& asset, const std::string& folder) { asset.ScriptFolder = folder; })
      .Property(
          "lockRendMode", [](const UIWindowAsset& asset) { return asset.lockRendMode; },
          [](UIWindowAsset& asset, bool locked) { asset.lockRendMode = locked; })
      .Method("IsLockedRendMode", &UIWindowAsset::IsLockedRendMode)
      .Property(
          "modelArray",
          [&state](const UIWindowAsset& asset) { return TableOf(state, asset.modelArray); },
          [](UIWindowAsset& asset, const lua::LuaTable& models) {
            // The assignment replaces the whole list, and HasModel follows it: an empty result
            // makes the window one without models.
            asset.modelArray = RefsOf<engine::Transform>(models, "UIWindowAsset.modelArray");
          })
      .Method("HasModel", &UIWindowAsset::HasModel)
      // A Lua function, or nil to clear.
      .Method("OnEventOpen",
              [](UIWindowAsset& asset, const lua::LuaFunction& callback) {
                // A wrapper around an empty function would still count as a callback. Passing an
                // empty one makes HasOpenCallback false and Open do nothing.
                if (callback.IsEmpty()) {
                  asset.OnEventOpen({});
                } else {
                  // The closure keeps its own copy of the function, because the parameter is a
                  // reference that ends with this call.
                  asset.OnEventOpen([callback] { callback.Call(); });
                }
              })
      .Method("OnEventClose",
              [](UIWindowAsset& asset, const lua::LuaFunction& callback) {
                if (callback.IsEmpty()) {
                  asset.OnEventClose({});
                } else {
                  // The function runs without arguments, so a script that needs its window there
                  // has to capture it in the function.
                  asset.OnEventClose([callback] { callback.Call(); });
                }
              })
      .Method("HasOpenCallback", &UIWindowAsset::HasOpenCallback)
      .Method("HasCloseCallback", &UIWindowAsset::HasCloseCallback)
      .Method("Open", &UIWindowAsset::Open)
      .Method("Close", &UIWindowAsset::Close);
}

}  // namespace orvessa
