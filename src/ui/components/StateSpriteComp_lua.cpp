#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/StateSpriteComp.h"

namespace orvessa {

void RegisterStateSpriteComp(lua::LuaState& state) {
  lua::ClassBinder<StateSpriteComp>(state, "StateSpriteComp")
      .Static("New", lua::ComponentConstructor<StateSpriteComp>());
}

}  // namespace orvessa
