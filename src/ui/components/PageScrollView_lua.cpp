#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/PageScrollView.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterPageScrollView(lua::LuaState& state) {
  using View = PageScrollView;
  using Hook = void(int, engine::Transform*);
  lua::ClassBinder<View> binder(state, "PageScrollView");
  BindField(binder, "pageSize", &View::pageSize);
  BindField(binder, "pageShowHide", &View::pageShowHide);
  BindField(binder, "isDrag", &View::isDrag);
  binder.Static("New", lua::ComponentConstructor<View>())
      .Method("SetPageCount", &View::SetPageCount)
      // Lua functions of (page index from 0, page transform), or nil to clear; reading gives nil.
      .Property(
          "onNewPageRendering", [](const View&) { return lua::Value(); },
          [](View& v, const lua::LuaFunction& f) {
            v.onNewPageRendering = lua::ToDelegate<Hook>(f);
          })
      .Property(
          "onPageChanged", [](const View&) { return lua::Value(); },
          [](View& v, const lua::LuaFunction& f) { v.onPageChanged = lua::ToDelegate<Hook>(f); })
      .Property("content", &View::content)
      .Property("viewport", &View::viewport)
      .Property("pageItem", &View::pageItem)
      .Property("rightContent", &View::rightContent)
      .Property("fragmentContent", &View::fragmentContent)
      .Property("decelerationRate", &View::decelerationRate)
      .Property("heroSlideBoxRect", &View::heroSlideBoxRect);
}

}  // namespace orvessa
