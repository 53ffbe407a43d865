/*
 * Makes the hero container scriptable: its pose fields, its load mode and the direct asynchronous
 * request.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/HeroShowContainer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// Besides the members of PrefabContainer.
void RegisterHeroShowContainer(lua::LuaState& state) {
  lua::ClassBinder<HeroShowContainer> binder(state, "HeroShowContainer");
  binder.Static("New", lua::ComponentConstructor<HeroShowContainer>());
  BindField(binder, "resetPosition", &HeroShowContainer::resetPosition);
  BindField(binder, "initPosition", &HeroShowContainer::initPosition);
  BindField(binder, "initQuaternion", &HeroShowContainer::initQuaternion);
  // A value written by a script lasts only until OnWake or RefreshChildren starts a load, since
  // both overwrite it.
  BindField(binder, "useAsync", &HeroShowContainer::useAsync);
  // Called directly, this skips the inited check that RefreshChildren makes.
  binder.Method("IEInitPrefab", &HeroShowContainer::IEInitPrefab);
}

}  // namespace orvessa
