/*
 * Gives Lua the class SelfRotateComp with its speed and interval; the component reads both anew at
 * each tick, so a changed value takes effect without a restart.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/SelfRotateComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterSelfRotateComp(lua::LuaState& state) {
  using Rotate = SelfRotateComp;
  lua::ClassBinder<Rotate> binder(state, "SelfRotateComp");
  BindField(binder, "rotateSpeed", &Rotate::rotateSpeed);
  BindField(binder, "frameInterval", &Rotate::frameInterval);
  binder.Static("New", lua::ComponentConstructor<Rotate>());
}

}  // namespace orvessa
