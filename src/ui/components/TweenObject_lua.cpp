/*
 * Binds the scale pop to Lua. Scripts can hand over the end action by method or by property, and
 * both convert the Lua function to a C++ action and store it through the same setter, so the later
 * assignment wins.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "ui/components/TweenObject.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterTweenObject(lua::LuaState& state) {
  lua::ClassBinder<TweenObject> binder(state, "TweenObject");
  binder.Static("New", lua::ComponentConstructor<TweenObject>())
      .Method("Play", &TweenObject::Play)
      .Method("SetOnPlayEnd",
              [](TweenObject& t, const lua::LuaFunction& action) {
                t.SetOnPlayEnd(lua::ToAction(action));
              })
      // Write only: the end action of the pops; nil clears it. Reading gives nil.
      .Property(
          "OnPlayEnd", [](const TweenObject&) { return lua::Value(); },
          [](TweenObject& t, const lua::LuaFunction& action) {
            t.SetOnPlayEnd(lua::ToAction(action));
          });
}

}  // namespace orvessa
