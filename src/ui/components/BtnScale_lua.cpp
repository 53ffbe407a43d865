#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/BtnScale.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterBtnScale(lua::LuaState& state) {
  lua::ClassBinder<BtnScale> binder(state, "BtnScale");
  BindField(binder, "downvtr", &BtnScale::downvtr);
  BindField(binder, "upvtr", &BtnScale::upvtr);
  binder.Static("New", lua::ComponentConstructor<BtnScale>());
}

}  // namespace orvessa
