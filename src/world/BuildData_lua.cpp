/*
 * Exposes the building record to scripts as BuildData, with a constructor and three fields bound
 * by member pointer, so scripts work on the component's own values.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "world/BuildData.h"
#include "world/CityEditorBindings.h"

namespace orvessa {

void RegisterBuildData(lua::LuaState& state) {
  lua::ClassBinder<BuildData> binder(state, "BuildData");
  binder.Static("New", lua::ComponentConstructor<BuildData>());
  BindField(binder, "index", &BuildData::index);
  BindField(binder, "typeId", &BuildData::typeId);
  BindField(binder, "prefabName", &BuildData::prefabName);
}

}  // namespace orvessa
