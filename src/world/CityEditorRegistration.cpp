/*
 * Makes the city editor's four component types known to the engine's type registry and puts their
 * four Lua binding functions on the shared list.
 */
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "world/BuildData.h"
#include "world/BuildEditHelper.h"
#include "world/BuildingContainer.h"
#include "world/CityEditHelper.h"
#include "world/CityEditorBindings.h"

namespace orvessa {

void RegisterCityEditorTypes() {
  // Asking for StaticType here also builds the description if nothing has asked for it before.
  engine::TypeRegistry::Add(BuildingContainer::StaticType());
  engine::TypeRegistry::Add(BuildData::StaticType());
  engine::TypeRegistry::Add(BuildEditHelper::StaticType());
  engine::TypeRegistry::Add(CityEditHelper::StaticType());
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  // The function itself is handed over, not called, so no Lua state is needed at this point.
  bindings.Add(RegisterBuildingContainer);
  bindings.Add(RegisterBuildData);
  bindings.Add(RegisterBuildEditHelper);
  bindings.Add(RegisterCityEditHelper);
}

}  // namespace orvessa
