/*
 * Binds the container to scripts: its public fields directly, its private state through accessors,
 * and its calls as methods. Script callbacks pass through small adapters that turn a Lua function
 * into the std::function the container stores. Fields written from a script take effect only when
 * a later load, attach or disable step reads them.
 */
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/PrefabUIContainer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterPrefabUIContainer(lua::LuaState& state) {
  using Container = PrefabUIContainer;
  lua::ClassBinder<Container> binder(state, "PrefabUIContainer");
  binder.Static("New", lua::ComponentConstructor<Container>());
  BindField(binder, "loadOnStart", &Container::loadOnStart);
  // Assigning the name starts no load by itself; RefreshChildren, or the start or enable step of a
  // load-on-start container, acts on it.
  BindField(binder, "prefab", &Container::prefab);
  BindField(binder, "resetTRS", &Container::resetTRS);
  BindField(binder, "resetColor", &Container::resetColor);
  BindField(binder, "holdPos", &Container::holdPos);
  BindField(binder, "useAsync", &Container::useAsync);
  BindField(binder, "isCleanOnDisable", &Container::isCleanOnDisable);
  binder.Property("IsShowOnLoad", &Container::IsShowOnLoad, &Container::SetIsShowOnLoad)
      .Property("loadingPrefab", &Container::loadingPrefab, &Container::SetloadingPrefab)
      .Property("InCleaning", &Container::InCleaning, &Container::SetInCleaning)
      .Method("SetCleanOnDisable", &Container::SetCleanOnDisable)
      .Method("IsNeedChange", &Container::IsNeedChange)
      .Method("SetInitFinishedCallback",
              [](Container& container, const lua::LuaFunction& callback) {
                // An empty Lua function becomes a null std::function. Wrapped in the lambda it
                // would look like a set callback, and the container would call into nothing.
                if (callback.IsEmpty()) {
                  container.SetInitFinishedCallback(nullptr);
                  return;
                }
                // The lambda captures the Lua function by value, so it outlives this call and can
                // serve each later instance.
                container.SetInitFinishedCallback(
                    [callback](engine::SceneObject* instance) { callback.Call1(instance); });
              })
      .Method("SetOnCleanCallback",
              [](Container& container, const lua::LuaFunction& callback) {
                if (callback.IsEmpty()) {
                  container.SetOnCleanCallback(nullptr);
                  return;
                }
                container.SetOnCleanCallback([callback] { callback.Call1(); });
              })
      .Method("RefreshChildren", &Container::RefreshChildren)
      .Method("ClearChildren", &Container::ClearChildren)
      .Method("OnPrefabInited", &Container::OnPrefabInited)
      .Method("GetPrefabObject", &Container::GetPrefabObject);
}

}  // namespace orvessa
