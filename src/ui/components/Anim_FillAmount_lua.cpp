/*
 * Registers Anim_FillAmount with Lua, binding the members that this class adds to Anim_NBase and
 * the call that starts a fill.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_FillAmount.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_FillAmount(lua::LuaState& state) {
  using Fill = Anim_FillAmount;
  lua::ClassBinder<Fill> binder(state, "Anim_FillAmount");
  binder.Static("New", lua::ComponentConstructor<Fill>());
  BindField(binder, "StartValue", &Fill::StartValue);
  BindField(binder, "EndValue", &Fill::EndValue);
  BindField(binder, "completeRemove", &Fill::completeRemove);
  // A script can follow a fill through these two: it is done once `time` has reached
  // `timeDuration`.
  BindField(binder, "timeDuration", &Fill::timeDuration);
  BindField(binder, "time", &Fill::time);
  BindField(binder, "targetImage", &Fill::targetImage);
  binder.Method("BeginFillAmount", &Fill::BeginFillAmount);
}

}  // namespace orvessa
