#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/PrefabContainer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterPrefabContainer(lua::LuaState& state) {
  lua::ClassBinder<PrefabContainer> binder(state, "PrefabContainer");
  binder.Static("New", lua::ComponentConstructor<PrefabContainer>());
  BindField(binder, "subPrefabPath", &PrefabContainer::subPrefabPath);
  binder
      .Method("SetInitFinishedCallback",
              [](PrefabContainer& container, const lua::LuaFunction& callback) {
                if (callback.IsEmpty()) {
                  container.SetInitFinishedCallback(nullptr);
                  return;
                }
                container.SetInitFinishedCallback(
                    [callback](engine::SceneObject* instance) { callback.Call1(instance); });
              })
      .Method("ClearChildren", &PrefabContainer::ClearChildren)
      .Method("RefreshChildren", &PrefabContainer::RefreshChildren)
      .Method("GetCloneObject", &PrefabContainer::GetCloneObject);

  // The kinds inherit the container's members.
  lua::ClassBinder<HudContainer>(state, "HudContainer")
      .Static("New", lua::ComponentConstructor<HudContainer>());
  lua::ClassBinder<HeroShowContainer>(state, "HeroShowContainer")
      .Static("New", lua::ComponentConstructor<HeroShowContainer>())
      .Method("IEInitPrefab", &HeroShowContainer::IEInitPrefab);
}

}  // namespace orvessa
