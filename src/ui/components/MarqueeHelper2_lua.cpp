#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/MarqueeHelper2.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterMarqueeHelper2(lua::LuaState& state) {
  lua::ClassBinder<MarqueeHelper2> binder(state, "MarqueeHelper2");
  binder.Static("New", lua::ComponentConstructor<MarqueeHelper2>())
      .Method("Add", &MarqueeHelper2::Add)
      .Method("ClearAll", &MarqueeHelper2::ClearAll);
}

}  // namespace orvessa
