/*
 * Exposes the life-cycle probe to Lua, with its three flags and its two map checks.
 */
#include "device/DeviceSubsystem.h"
#include "device/devtest/TestActMonitor.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterTestActMonitor(lua::LuaState& state) {
  using M = TestActMonitor;
  lua::ClassBinder<M> binder(state, "TestActMonitor");
  // Scripts may write flag1, but the component's tick replaces the value while a world exists.
  BindField(binder, "flag1", &M::flag1);
  BindField(binder, "DragMover_ignoreMyCity", &M::DragMover_ignoreMyCity);
  BindField(binder, "DragMover_no_Interrput", &M::DragMover_no_Interrput);
  binder.Static("New", lua::ComponentConstructor<M>())
      .Method("TestDragMoverVisables", &M::TestDragMoverVisables)
      .Method("VisablesElement", &M::VisablesElement);
}

}  // namespace orvessa
