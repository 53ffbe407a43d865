/*
 * Gives scripts the component's constructor and both order fields; a script that writes nextOrder
 * sees the renderers change at the component's next tick, not at once.
 */
#include "device/DeviceSubsystem.h"
#include "device/devtest/TestDepthModifer.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterTestDepthModifer(lua::LuaState& state) {
  using T = TestDepthModifer;
  lua::ClassBinder<T> binder(state, "TestDepthModifer");
  BindField(binder, "nextOrder", &T::nextOrder);
  BindField(binder, "order", &T::order);
  binder.Static("New", lua::ComponentConstructor<T>());
}

}  // namespace orvessa
