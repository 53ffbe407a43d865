/*
 * Gives scripts the MapNavGraphAsset class, binding GraphData directly to the member and offering
 * New as a constructor, so scripts can create the component and set its graph.
 */
#include "formations/FormationsSubsystem.h"
#include "formations/MapNavGraphAsset.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// `MapNavGraphAsset`: the value `GraphData` (a TextAsset).
void RegisterMapNavGraphAsset(lua::LuaState& state) {
  lua::ClassBinder<MapNavGraphAsset> binder(state, "MapNavGraphAsset");
  BindField(binder, "GraphData", &MapNavGraphAsset::GraphData);
  binder.Static("New", lua::ComponentConstructor<MapNavGraphAsset>());
}

}  // namespace orvessa
