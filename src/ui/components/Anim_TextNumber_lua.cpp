/*
 * Lets Lua scripts construct an Anim_TextNumber, reach its settings and running state, and start a
 * run.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_TextNumber.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_TextNumber(lua::LuaState& state) {
  using Number = Anim_TextNumber;
  lua::ClassBinder<Number> binder(state, "Anim_TextNumber");
  binder.Static("New", lua::ComponentConstructor<Number>());
  BindField(binder, "text", &Number::text);
  BindField(binder, "DecimalsCount", &Number::DecimalsCount);
  BindField(binder, "Duration", &Number::Duration);
  BindField(binder, "bPlay", &Number::bPlay);
  BindField(binder, "curNumber", &Number::curNumber);
  BindField(binder, "newNumber", &Number::newNumber);
  // Worked out once when a run starts. A later change of Duration or deltaTime does not alter the
  // step, although OnTick reads deltaTime afresh and so changes its pace.
  BindField(binder, "intervalNumber", &Number::intervalNumber);
  BindField(binder, "deltaTime", &Number::deltaTime);
  BindField(binder, "curTime", &Number::curTime);
  // A label that shows no number raises a Lua error with the format error's message.
  binder.Method("PlayNumberAnim", &Number::PlayNumberAnim);
}

}  // namespace orvessa
