/*
 * Exposes the page switch to Lua: its settings, the three page methods and the change callback.
 * The button, image, layout and scrollbar headers supply the full types that the component's own
 * header only forward-declares.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Scrollbar.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIScrollPageSwitch.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIScrollPageSwitch(lua::LuaState& state) {
  using S = UIScrollPageSwitch;
  lua::ClassBinder<S> binder(state, "UIScrollPageSwitch");
  BindField(binder, "_layoutGroup", &S::_layoutGroup);
  // A value other than the real content width makes the next tick read the active pages again and
  // set up a new glide.
  BindField(binder, "_contentWidth", &S::_contentWidth);
  BindField(binder, "_bounceSpeed", &S::_bounceSpeed);
  // Changing this field alone runs no callback, sound or glide; `DoPageGo` does the full switch.
  BindField(binder, "_current", &S::_current);
  BindField(binder, "_pageUp", &S::_pageUp);
  BindField(binder, "_pageDown", &S::_pageDown);
  BindField(binder, "soundID", &S::soundID);
  BindField(binder, "_scrollBar", &S::_scrollBar);
  BindField(binder, "_scrollBarBkg", &S::_scrollBarBkg);
  BindField(binder, "_itemWidth", &S::_itemWidth);
  BindField(binder, "_itemSpace", &S::_itemSpace);
  BindField(binder, "_padding", &S::_padding);
  BindField(binder, "_toFirstOnEnable", &S::_toFirstOnEnable);
  // The page methods return nothing, so a script is not told when an index was refused.
  binder.Static("New", lua::ComponentConstructor<S>())
      .Method("DoPageUp", &S::DoPageUp)
      .Method("DoPageDown", &S::DoPageDown)
      .Method("DoPageGo", &S::DoPageGo)
      // A Lua function of the page index (from 0), or nil to clear; reading gives nil.
      .Property(
          "onPageChange", [](const S&) { return lua::Value(); },
          [](S& s, const lua::LuaFunction& f) { s.onPageChange = lua::ToDelegate<void(int)>(f); });
}

}  // namespace orvessa
