/*
 * Registers UIContainer with the Lua state, where New, which creates the component, is its one
 * binding.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/UIContainer.h"

namespace orvessa {

void RegisterUIContainer(lua::LuaState& state) {
  lua::ClassBinder<UIContainer>(state, "UIContainer")
      .Static("New", lua::ComponentConstructor<UIContainer>());
}

}  // namespace orvessa
