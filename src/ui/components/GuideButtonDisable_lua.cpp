/*
 * Exposes GuideButtonDisable to Lua by name and turns the script functions given to its two
 * callback methods into native ones before they reach the lock.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "ui/components/GuideButtonDisable.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterGuideButtonDisable(lua::LuaState& state) {
  lua::ClassBinder<GuideButtonDisable>(state, "GuideButtonDisable")
      .Static("New", lua::ComponentConstructor<GuideButtonDisable>())
      .Method("DisableBtn", &GuideButtonDisable::DisableBtn)
      .Method("Recover", &GuideButtonDisable::Recover)
      .Method("AddButonCallback",
              [](GuideButtonDisable& lock, const lua::LuaFunction& action, bool remove) {
                lock.AddButonCallback(lua::ToAction(action), remove);
              })
      .Method("AddToggleCallback",
              [](GuideButtonDisable& lock, const lua::LuaFunction& action, bool remove) {
                // The script function receives the toggle's flag as its argument, while a button
                // action gets none.
                lock.AddToggleCallback(lua::ToDelegate<void(bool)>(action), remove);
              });
}

}  // namespace orvessa
