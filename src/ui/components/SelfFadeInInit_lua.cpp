/*
 * Lets Lua scripts create the component and set its canvas group and timing flag.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/SelfFadeInInit.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterSelfFadeInInit(lua::LuaState& state) {
  using Fade = SelfFadeInInit;
  lua::ClassBinder<Fade> binder(state, "SelfFadeInInit");
  BindField(binder, "canvasGroup", &Fade::canvasGroup);
  // A change matters only until start, as OnWake and OnStart are where the component reads it.
  BindField(binder, "handleInStart", &Fade::handleInStart);
  binder.Static("New", lua::ComponentConstructor<Fade>());
}

}  // namespace orvessa
