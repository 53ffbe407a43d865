#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/MarqueeHelper2.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterMarqueeHelper2(lua::LuaState& state) {
  using Ticker = MarqueeHelper2;
  lua::ClassBinder<Ticker> binder(state, "MarqueeHelper2");
  BindField(binder, "itemTemplate", &Ticker::itemTemplate);
  BindField(binder, "clonedParent", &Ticker::clonedParent);
  BindField(binder, "background", &Ticker::background);
  BindField(binder, "itemCount", &Ticker::itemCount);
  BindField(binder, "spaceRate", &Ticker::spaceRate);
  BindField(binder, "animInOut", &Ticker::animInOut);
  binder.Static("New", lua::ComponentConstructor<Ticker>())
      .Method("Add", &Ticker::Add)
      .Method("ClearAll", &Ticker::ClearAll);
}

}  // namespace orvessa
