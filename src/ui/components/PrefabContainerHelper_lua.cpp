#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/PrefabContainerHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterPrefabContainerHelper(lua::LuaState& state) {
  lua::ClassBinder<PrefabContainerHelper>(state, "PrefabContainerHelper")
      .Static("New", lua::ComponentConstructor<PrefabContainerHelper>())
      .Method("PreviewAllPrefabs", &PrefabContainerHelper::PreviewAllPrefabs);
}

}  // namespace orvessa
