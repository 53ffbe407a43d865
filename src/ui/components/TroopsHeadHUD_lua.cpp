/*
 * Makes the march head marker usable from Lua: scripts create it, point it at a march with
 * SetParam and then feed it directions through UpdateDire, while the turning itself stays in C++.
 */
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/TroopsHeadHUD.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterTroopsHeadHUD(lua::LuaState& state) {
  using Hud = TroopsHeadHUD;
  lua::ClassBinder<Hud> binder(state, "TroopsHeadHUD");
  BindField(binder, "lineTran", &Hud::lineTran);
  BindField(binder, "headRootTran", &Hud::headRootTran);
  binder.Static("New", lua::ComponentConstructor<Hud>())
      .Method("SetParam", &Hud::SetParam)
      .Method("UpdateDire", &Hud::UpdateDire);
}

}  // namespace orvessa
