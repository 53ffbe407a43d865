#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterPrefabUIContainer(lua::LuaState& state) {
  lua::ClassBinder<PrefabUIContainer> binder(state, "PrefabUIContainer");
  binder.Static("New", lua::ComponentConstructor<PrefabUIContainer>());
  BindField(binder, "prefab", &PrefabUIContainer::prefab);
  BindField(binder, "useAsync", &PrefabUIContainer::useAsync);
  BindField(binder, "isCleanOnDisable", &PrefabUIContainer::isCleanOnDisable);
  binder.Method("SetCleanOnDisable", &PrefabUIContainer::SetCleanOnDisable)
      .Method("IsNeedChange", &PrefabUIContainer::IsNeedChange)
      .Method("SetInitFinishedCallback",
              [](PrefabUIContainer& container, const lua::LuaFunction& callback) {
                if (callback.IsEmpty()) {
                  container.SetInitFinishedCallback(nullptr);
                  return;
                }
                container.SetInitFinishedCallback(
                    [callback](engine::SceneObject* instance) { callback.Call1(instance); });
              })
      .Method("SetOnCleanCallback",
              [](PrefabUIContainer& container, const lua::LuaFunction& callback) {
                if (callback.IsEmpty()) {
                  container.SetOnCleanCallback(nullptr);
                  return;
                }
                container.SetOnCleanCallback([callback] { callback.Call1(); });
              })
      .Method("RefreshChildren", &PrefabUIContainer::RefreshChildren)
      .Method("ClearChildren", &PrefabUIContainer::ClearChildren)
      .Method("GetPrefabObject", &PrefabUIContainer::GetPrefabObject)
      .Property("InCleaning", &PrefabUIContainer::InCleaning, &PrefabUIContainer::SetInCleaning);

  // Inherits the container's members.
  lua::ClassBinder<UIImageRepalcePrefab>(state, "UIImageRepalcePrefab")
      .Static("New", lua::ComponentConstructor<UIImageRepalcePrefab>());
}

}  // namespace orvessa
