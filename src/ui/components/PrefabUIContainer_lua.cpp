#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/PrefabUIContainer.h"

namespace orvessa {

void RegisterPrefabUIContainer(lua::LuaState& state) {
  lua::ClassBinder<PrefabUIContainer> binder(state, "PrefabUIContainer");
  binder.Static("New", lua::ComponentConstructor<PrefabUIContainer>());
  BindField(binder, "prefab", &PrefabUIContainer::prefab);
  BindField(binder, "useAsync", &PrefabUIContainer::useAsync);
  BindField(binder, "isCleanOnDisable", &PrefabUIContainer::isCleanOnDisable);
  binder.Method("SetCleanOnDisable", &PrefabUIContainer::SetCleanOnDisable);
  binder.Method("ClearChildren", &PrefabUIContainer::ClearChildren);

  // Inherits the container's members.
  lua::ClassBinder<UIImageRepalcePrefab>(state, "UIImageRepalcePrefab")
      .Static("New", lua::ComponentConstructor<UIImageRepalcePrefab>());
}

}  // namespace orvessa
