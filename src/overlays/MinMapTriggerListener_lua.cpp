#include "overlays/MinMapTriggerListener.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// A public data member of the listener as a read and write property.
template <class T>
void Field(lua::ClassBinder<MinMapTriggerListener>& binder, const char* name,
           T MinMapTriggerListener::*member) {
  binder.Property(
      name, [member](const MinMapTriggerListener& listener) { return listener.*member; },
      [member](MinMapTriggerListener& listener, T value) { listener.*member = value; });
}

}  // namespace

void RegisterMinMapTriggerListener(lua::LuaState& state) {
  lua::ClassBinder<MinMapTriggerListener> binder(state, "MinMapTriggerListener");
  binder.Static("New", lua::ComponentConstructor<MinMapTriggerListener>())
      .Method("World2UIPos", &MinMapTriggerListener::World2UIPos);
  Field(binder, "viewPos", &MinMapTriggerListener::viewPos);
  Field(binder, "fullCenter", &MinMapTriggerListener::fullCenter);
  Field(binder, "fullScale", &MinMapTriggerListener::fullScale);
  Field(binder, "fullScaleNoCanvas", &MinMapTriggerListener::fullScaleNoCanvas);
  Field(binder, "fullOffset", &MinMapTriggerListener::fullOffset);
}

}  // namespace orvessa
