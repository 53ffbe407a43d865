/*
 * Binds UIImageMeshBinder to Lua with a constructor alone; the mirroring runs from the component's
 * own wake, tick and destroy callbacks.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIImageMeshBinder.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIImageMeshBinder(lua::LuaState& state) {
  lua::ClassBinder<UIImageMeshBinder>(state, "UIImageMeshBinder")
      .Static("New", lua::ComponentConstructor<UIImageMeshBinder>());
}

}  // namespace orvessa
