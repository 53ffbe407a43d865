/*
 * Opens the HUD container's start rotation and its pending flag to Lua.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/HudContainer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// Besides the members of PrefabContainer.
void RegisterHudContainer(lua::LuaState& state) {
  lua::ClassBinder<HudContainer> binder(state, "HudContainer");
  binder.Static("New", lua::ComponentConstructor<HudContainer>());
  BindField(binder, "initRot", &HudContainer::initRot);
  // A script can set this to true to have the next tick apply initRot and the zoom scales again.
  BindField(binder, "updateRot", &HudContainer::updateRot);
}

}  // namespace orvessa
