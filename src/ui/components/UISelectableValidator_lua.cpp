/*
 * Exposes the click-absorbing selectable to Lua under the base "Selectable", adding nothing of its
 * own but a constructor.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UISelectableValidator.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUISelectableValidator(lua::LuaState& state) {
  lua::ClassBinder<UISelectableValidator>(state, "UISelectableValidator")
      .Base("Selectable")
      .Static("New", lua::ComponentConstructor<UISelectableValidator>());
}

}  // namespace orvessa
