/*
 * Gives scripts the BtnScale class, with its two target scales as fields and a New constructor;
 * the pointer handlers and ScaleTo are not bound.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/BtnScale.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterBtnScale(lua::LuaState& state) {
  lua::ClassBinder<BtnScale> binder(state, "BtnScale");
  BindField(binder, "downvtr", &BtnScale::downvtr);
  BindField(binder, "upvtr", &BtnScale::upvtr);
  binder.Static("New", lua::ComponentConstructor<BtnScale>());
}

}  // namespace orvessa
