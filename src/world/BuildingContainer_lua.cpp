/*
 * Gives Lua the container's four fields and its public methods, bound directly to the C++ members.
 * Setting a field only stores it; the building changes when a script calls a method that applies
 * it.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "world/BuildingContainer.h"
#include "world/CityEditorBindings.h"

namespace orvessa {

void RegisterBuildingContainer(lua::LuaState& state) {
  using Container = BuildingContainer;
  // The container's own members besides those of PrefabContainer, which its proxy also has.
  lua::ClassBinder<Container> binder(state, "BuildingContainer");
  binder.Static("New", lua::ComponentConstructor<Container>());
  // A new sprite name or child list shows up at the next RestoePrefabProperty.
  BindField(binder, "imageSpriteName", &Container::imageSpriteName);
  BindField(binder, "showChildList", &Container::showChildList);
  binder
      .Property(
          "subImage", [](const Container& c) { return c.subImage.Get(); },
          [](Container& c, engine::SpriteRenderer* image) {
            // A reference set here lasts until UpdateSubControll next succeeds; restoring, saving
            // and resizing each call it first and overwrite both references.
            c.subImage = engine::Ref<engine::SpriteRenderer>(image);
          })
      .Property(
          "subCollider", [](const Container& c) { return c.subCollider.Get(); },
          [](Container& c, engine::Transform* collider) {
            c.subCollider = engine::Ref<engine::Transform>(collider);
          })
      .Method("InitInstance", &Container::InitInstance)
      .Method("RestoePrefabProperty", &Container::RestoePrefabProperty)
      .Method("SavePrefabProperty", &Container::SavePrefabProperty)
      .Method("RefreshChildren", &Container::RefreshChildren)
      .Method("UpdateSubControll", &Container::UpdateSubControll)
      .Method("ResizeColliderBox", &Container::ResizeColliderBox);
}

}  // namespace orvessa
