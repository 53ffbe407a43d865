#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/AnimationTriggersTable.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UISwitchToggle.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUISwitchToggle(lua::LuaState& state) {
  using Switch = UISwitchToggle;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Switch> binder(state, "UISwitchToggle");
  BindField(binder, "toggle", &Switch::toggle);
  BindField(binder, "realAnim", &Switch::realAnim);
  binder.Static("New", lua::ComponentConstructor<Switch>())
      .Property(
          "m_AnimationTriggers",
          [owner](const Switch& component) {
            return trigger_tables::TableOf(*owner, component.m_AnimationTriggers);
          },
          [](Switch& component, const lua::LuaTable& table) {
            component.m_AnimationTriggers = trigger_tables::TriggersOf(table);
          })
      .Property("animator", &Switch::animator);
}

}  // namespace orvessa
