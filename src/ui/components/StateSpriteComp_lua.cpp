#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/StateSpriteComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateSpriteComp(lua::LuaState& state) {
  lua::ClassBinder<StateSpriteComp>(state, "StateSpriteComp")
      .Static("New", lua::ComponentConstructor<StateSpriteComp>());
}

}  // namespace orvessa
