/*
 * Registers the ticker text animation with Lua: a constructor, the speed and end points as fields,
 * and a finish action that scripts can set. Play control and timing, such as PlayAnim and
 * Duration, are bound in RegisterAnim_NBase instead.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_MarqueeText.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_MarqueeText(lua::LuaState& state) {
  using Marquee = Anim_MarqueeText;
  lua::ClassBinder<Marquee> binder(state, "Anim_MarqueeText");
  binder.Static("New", lua::ComponentConstructor<Marquee>());
  BindField(binder, "moveSpeed", &Marquee::moveSpeed);
  BindField(binder, "startPos", &Marquee::startPos);
  BindField(binder, "endPos", &Marquee::endPos);
  // Write only: f() when the move completes; nil clears it. Reading gives nil.
  binder.Property(
      "onFinshed", [](const Marquee&) { return lua::Value(); },
      [](Marquee& c, const lua::LuaFunction& f) { c.onFinshed = lua::ToAction(f); });
}

}  // namespace orvessa
