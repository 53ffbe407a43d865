/*
 * Lets a script construct the hyperlink component and give it a click handler.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "ui/components/HyperlinkText.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterHyperlinkText(lua::LuaState& state) {
  lua::ClassBinder<HyperlinkText>(state, "HyperlinkText")
      .Static("New", lua::ComponentConstructor<HyperlinkText>())
      // A Lua function, or nil to clear; reading gives nil.
      .Property(
          "onClickHyperLink", [](const HyperlinkText&) { return lua::Value(); },
          [](HyperlinkText& h, const lua::LuaFunction& f) {
            // The component holds one callback, so each assignment replaces the handler set before
            // it.
            h.onClickHyperLink = lua::ToAction(f);
          });
}

}  // namespace orvessa
