#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIAutoHeightGrid.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// The grid layout's own members come with its base class's binding.
void RegisterUIAutoHeightGrid(lua::LuaState& state) {
  lua::ClassBinder<UIAutoHeightGrid>(state, "UIAutoHeightGrid")
      .Static("New", lua::ComponentConstructor<UIAutoHeightGrid>());
}

}  // namespace orvessa
