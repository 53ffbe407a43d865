#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIImagePrefab.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIImagePrefab(lua::LuaState& state) {
  // Inherits the container's members; OnPrefabInited dispatches to this kind's own.
  lua::ClassBinder<UIImagePrefab>(state, "UIImagePrefab")
      .Static("New", lua::ComponentConstructor<UIImagePrefab>());
}

}  // namespace orvessa
