#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UISyncActivator.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUISyncActivator(lua::LuaState& state) {
  using Activator = UISyncActivator;
  lua::ClassBinder<Activator> binder(state, "UISyncActivator");
  BindField(binder, "target", &Activator::target);
  BindField(binder, "lastState", &Activator::lastState);
  BindField(binder, "enableSyncPos", &Activator::enableSyncPos);
  BindField(binder, "lastPos", &Activator::lastPos);
  BindField(binder, "selfRT", &Activator::selfRT);
  BindField(binder, "targetRT", &Activator::targetRT);
  binder.Static("New", lua::ComponentConstructor<Activator>())
      .Method("UpdateState", &Activator::UpdateState);
}

}  // namespace orvessa
