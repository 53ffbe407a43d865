/*
 * Lets Lua scripts construct an Anim_TextInteger, adjust its fields and start or stop the count.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_TextInteger.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_TextInteger(lua::LuaState& state) {
  using Counter = Anim_TextInteger;
  lua::ClassBinder<Counter> binder(state, "Anim_TextInteger");
  binder.Static("New", lua::ComponentConstructor<Counter>());
  BindField(binder, "label", &Counter::label);
  BindField(binder, "offset", &Counter::offset);
  BindField(binder, "duration", &Counter::duration);
  BindField(binder, "interval", &Counter::interval);
  // PlayAnim and StopAnim set this, updateTime and isPlaying together. With isPlaying true but
  // both times at 0, OnTick would neither step nor end the play.
  BindField(binder, "endTime", &Counter::endTime);
  BindField(binder, "updateTime", &Counter::updateTime);
  BindField(binder, "currentValue", &Counter::currentValue);
  BindField(binder, "isPlaying", &Counter::isPlaying);
  binder.Method("PlayAnim", &Counter::PlayAnim).Method("StopAnim", &Counter::StopAnim);
}

}  // namespace orvessa
