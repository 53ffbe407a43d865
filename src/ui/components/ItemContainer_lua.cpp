#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/ItemContainer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// The container's members come from PrefabContainer.
void RegisterItemContainer(lua::LuaState& state) {
  lua::ClassBinder<ItemContainer>(state, "ItemContainer")
      .Static("New", lua::ComponentConstructor<ItemContainer>());
}

}  // namespace orvessa
