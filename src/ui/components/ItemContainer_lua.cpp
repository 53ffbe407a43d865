#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/ItemContainer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// Besides the members of PrefabContainer.
void RegisterItemContainer(lua::LuaState& state) {
  lua::ClassBinder<ItemContainer> binder(state, "ItemContainer");
  binder.Static("New", lua::ComponentConstructor<ItemContainer>());
  BindField(binder, "initInAwake", &ItemContainer::initInAwake);
  BindField(binder, "autoInit", &ItemContainer::autoInit);
  BindField(binder, "useAsync", &ItemContainer::useAsync);
  BindField(binder, "resetPosition", &ItemContainer::resetPosition);
  binder.Method("SetRuneScale", &ItemContainer::SetRuneScale);
}

}  // namespace orvessa
