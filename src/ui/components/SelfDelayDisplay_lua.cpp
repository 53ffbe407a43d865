/*
 * Opens the delayed reveal to Lua scripts, which can create the component, start a delay and reach
 * both fields.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/SelfDelayDisplay.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterSelfDelayDisplay(lua::LuaState& state) {
  using Display = SelfDelayDisplay;
  lua::ClassBinder<Display> binder(state, "SelfDelayDisplay");
  BindField(binder, "rendererComp", &Display::rendererComp);
  // Writing 0 cancels a pending reveal, because OnTick takes 0 as none.
  BindField(binder, "startTime", &Display::startTime);
  binder.Static("New", lua::ComponentConstructor<Display>())
      .Method("StartDelay", &Display::StartDelay);
}

}  // namespace orvessa
