/*
 * Lets Lua create the activator and set isRefresh, which is read only in OnStart and so has to be
 * set before the object starts.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UILayoutGroupActivator.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUILayoutGroupActivator(lua::LuaState& state) {
  lua::ClassBinder<UILayoutGroupActivator> binder(state, "UILayoutGroupActivator");
  BindField(binder, "isRefresh", &UILayoutGroupActivator::isRefresh);
  binder.Static("New", lua::ComponentConstructor<UILayoutGroupActivator>());
}

}  // namespace orvessa
