#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/PrefabContainer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// The base of the scene template containers; its kinds inherit these members.
void RegisterPrefabContainer(lua::LuaState& state) {
  lua::ClassBinder<PrefabContainer> binder(state, "PrefabContainer");
  binder.Static("New", lua::ComponentConstructor<PrefabContainer>());
  BindField(binder, "subPrefabPath", &PrefabContainer::subPrefabPath);
  binder
      .Property(
          "UseAsync", [](const PrefabContainer& c) { return c.UseAsync(); },
          [](PrefabContainer& c, bool useAsync) { c.SetUseAsync(useAsync); })
      .Property("NeedResetInitPos", [](const PrefabContainer& c) { return c.NeedResetInitPos(); })
      .Property(
          "InCleaning", [](const PrefabContainer& c) { return c.InCleaning(); },
          [](PrefabContainer& c, bool cleaning) { c.SetInCleaning(cleaning); })
      .Method("InitPrefab", &PrefabContainer::InitPrefab)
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
      .Method("RestoePrefabProperty", &PrefabContainer::RestoePrefabProperty)
      .Method("SavePrefabProperty", &PrefabContainer::SavePrefabProperty)
      .Method("GetCloneObject", &PrefabContainer::GetCloneObject)
      .Method("CreatePrefabInstance", &PrefabContainer::CreatePrefabInstance)
      .Method("InitPrefabInEditor", &PrefabContainer::InitPrefabInEditor);
}

}  // namespace orvessa
