#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIScrollPageSwitch.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIScrollPageSwitch(lua::LuaState& state) {
  lua::ClassBinder<UIScrollPageSwitch>(state, "UIScrollPageSwitch")
      .Static("New", lua::ComponentConstructor<UIScrollPageSwitch>())
      // A Lua function of the page index, or nil to clear; reading gives nil.
      .Property(
          "onPageChange", [](const UIScrollPageSwitch&) { return lua::Value(); },
          [](UIScrollPageSwitch& s, const lua::LuaFunction& f) {
            s.onPageChange = lua::ToDelegate<void(int)>(f);
          });
}

}  // namespace orvessa
