/*
 * Exposes the widget to Lua: the hook is bound as a field, while `ID` and `Data` go through their
 * accessors because the members behind them are private.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIPointOutWidget.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIPointOutWidget(lua::LuaState& state) {
  using W = UIPointOutWidget;
  lua::ClassBinder<W> binder(state, "UIPointOutWidget");
  BindField(binder, "_dragHandler", &W::_dragHandler);
  binder.Static("New", lua::ComponentConstructor<W>())
      .Property("ID", &W::ID, &W::SetID)
      .Property("Data", &W::Data, &W::SetData);
}

}  // namespace orvessa
