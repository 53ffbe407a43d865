#include "core/lua/bindings/MathTables.h"
#include "formations/FormationsSubsystem.h"
#include "formations/PathfindingObstacle.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// `PathfindingObstacle`: its fields as values (`coll`, `tr`, `updateError`, `checkTime`,
// `isDynamic`, `prevBounds`, `prevRotation`, `prevEnabled`, `lastCheckTime`) and
// `ObstacleBox()` (the collider's world box while it is on, else nil).
void RegisterPathfindingObstacle(lua::LuaState& state) {
  using O = PathfindingObstacle;
  lua::ClassBinder<O> binder(state, "PathfindingObstacle");
  BindField(binder, "coll", &O::coll);
  BindField(binder, "tr", &O::tr);
  BindField(binder, "updateError", &O::updateError);
  BindField(binder, "checkTime", &O::checkTime);
  BindField(binder, "isDynamic", &O::isDynamic);
  BindField(binder, "prevBounds", &O::prevBounds);
  BindField(binder, "prevRotation", &O::prevRotation);
  BindField(binder, "prevEnabled", &O::prevEnabled);
  BindField(binder, "lastCheckTime", &O::lastCheckTime);
  binder.Static("New", lua::ComponentConstructor<O>()).Method("ObstacleBox", &O::ObstacleBox);
}

}  // namespace orvessa
