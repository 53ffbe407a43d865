/*
 * Registers the toggle helper with Lua. Most fields are bound directly, while the animation
 * triggers are converted to and from a table by the trigger_tables functions.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/AnimationTriggersTable.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIToggleHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIToggleHelper(lua::LuaState& state) {
  using Helper = UIToggleHelper;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Helper> binder(state, "UIToggleHelper");
  BindField(binder, "graphic", &Helper::graphic);
  BindField(binder, "source", &Helper::source);
  BindField(binder, "noTouchMask", &Helper::noTouchMask);
  BindField(binder, "animator", &Helper::animator);
  BindField(binder, "attachPage", &Helper::attachPage);
  BindField(binder, "pageEaseType", &Helper::pageEaseType);
  BindField(binder, "pageDuration", &Helper::pageDuration);
  // Assigning m_AnimationTriggers replaces the whole set with what TriggersOf reads from the
  // table. UpdateByValueChange needs a source to do anything, and the flag a script passes to it
  // has no effect, because the state is read from the toggle.
  binder.Static("New", lua::ComponentConstructor<Helper>())
      .Property(
          "m_AnimationTriggers",
          [owner](const Helper& component) {
            return trigger_tables::TableOf(*owner, component.m_AnimationTriggers);
          },
          [](Helper& component, const lua::LuaTable& table) {
            component.m_AnimationTriggers = trigger_tables::TriggersOf(table);
          })
      .Method("UpdateByValueChange", &Helper::UpdateByValueChange);
}

}  // namespace orvessa
