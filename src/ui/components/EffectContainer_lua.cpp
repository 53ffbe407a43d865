/*
 * Registers EffectContainer with Lua, giving scripts a constructor and the scene fields as read
 * and write properties.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/EffectContainer.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// Besides the members of PrefabContainer.
void RegisterEffectContainer(lua::LuaState& state) {
  lua::ClassBinder<EffectContainer> binder(state, "EffectContainer");
  binder.Static("New", lua::ComponentConstructor<EffectContainer>());
  // Assigning a field only stores the value. An effect already placed keeps its position, scale
  // and layer until it is cleared and loaded again, and the container reads initInAwake in OnWake,
  // so a later change comes too late.
  BindField(binder, "initInAwake", &EffectContainer::initInAwake);
  BindField(binder, "autoInit", &EffectContainer::autoInit);
  BindField(binder, "useAsync", &EffectContainer::useAsync);
  BindField(binder, "resetPosition", &EffectContainer::resetPosition);
  BindField(binder, "syncLayer", &EffectContainer::syncLayer);
  BindField(binder, "sortingOrder", &EffectContainer::sortingOrder);
  BindField(binder, "initLocalPos", &EffectContainer::initLocalPos);
  BindField(binder, "resetScale", &EffectContainer::resetScale);
  BindField(binder, "initLocalScale", &EffectContainer::initLocalScale);
}

}  // namespace orvessa
