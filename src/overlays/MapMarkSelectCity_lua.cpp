/*
 * Registers the city selection mark with Lua as a constructor and three fields.
 */
#include "overlays/MapMarkSelectCity.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterMapMarkSelectCity(lua::LuaState& state) {
  using M = MapMarkSelectCity;
  lua::ClassBinder<M> binder(state, "MapMarkSelectCity");
  binder.Static("New", lua::ComponentConstructor<M>());
  // Writing the scale does not resize a mark already shown; it is read on enabling and disabling.
  BindField(binder, "lodScaleParam", &M::lodScaleParam);
  BindField(binder, "nsclae1", &M::nsclae1);
  BindField(binder, "nsclae2", &M::nsclae2);
}

}  // namespace orvessa
