#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/EffectContainer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// The container's members come from PrefabContainer.
void RegisterEffectContainer(lua::LuaState& state) {
  lua::ClassBinder<EffectContainer>(state, "EffectContainer")
      .Static("New", lua::ComponentConstructor<EffectContainer>());
}

}  // namespace orvessa
