/*
 * Registers DragItem and DropContainer with Lua, each through its own binder in its own scope.
 * Fields are bound by name, while UserData and IsHoldMode go through the getters and setters and
 * so reach the same _userData and _useHoldMode values.
 */
#include <stdexcept>
#include <string>

#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/DragItem.h"
#include "ui/components/DragRoot.h"
#include "ui/components/DropContainer.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDragItem(lua::LuaState& state) {
  {
    lua::ClassBinder<DragItem> binder(state, "DragItem");
    BindField(binder, "_dragRoot", &DragItem::_dragRoot);
    BindField(binder, "_useHoldMode", &DragItem::_useHoldMode);
    BindField(binder, "_diableOnDragEnd", &DragItem::_diableOnDragEnd);
    BindField(binder, "_userData", &DragItem::_userData);
    binder
        .Static("New", lua::ComponentConstructor<DragItem>())
        // The kind is named by its registered type name: FindInParents(obj, "DragItem").
        .Static("FindInParents",
                [](engine::SceneObject* object, const std::string& typeName) {
                  // Lua passes a type name where C++ uses the template argument, so the lookup
                  // happens at run time. An unknown name throws, which keeps a misspelled type
                  // apart from a search that found nothing and returned null.
                  const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
                  if (!type) throw std::invalid_argument("FindInParents: no type " + typeName);
                  return DragItem::FindInParents(object, *type);
                })
        .Property(
            "UserData", [](const DragItem& item) { return item.UserData(); },
            [](DragItem& item, int value) { item.SetUserData(value); })
        .Property(
            "IsHoldMode", [](const DragItem& item) { return item.IsHoldMode(); },
            [](DragItem& item, bool value) { item.SetIsHoldMode(value); })
        .Method("PulseDiable", &DragItem::PulseDiable);
  }
  {
    lua::ClassBinder<DropContainer> binder(state, "DropContainer");
    BindField(binder, "_dragRoot", &DropContainer::_dragRoot);
    BindField(binder, "_receivingObject", &DropContainer::_receivingObject);
    binder.Static("New", lua::ComponentConstructor<DropContainer>());
  }
}

}  // namespace orvessa
