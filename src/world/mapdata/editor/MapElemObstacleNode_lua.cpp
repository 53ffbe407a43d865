/*
 * Lets Lua scripts construct the obstacle component and reach its parts under the same names that
 * its type description uses.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapElemObstacleNode.h"

namespace orvessa {

void RegisterMapElemObstacleNode(lua::LuaState& state) {
  lua::ClassBinder<MapElemObstacleNode> binder(state, "MapElemObstacleNode");
  binder.Static("New", lua::ComponentConstructor<MapElemObstacleNode>());
  // Two single references come first and two lists after; the lists take a different binder
  // because their members are vectors of references.
  BindField(binder, "mainBody", &MapElemObstacleNode::mainBody);
  BindField(binder, "walkable", &MapElemObstacleNode::walkable);
  map_editor::BindObjectList(binder, "unwalkables", &MapElemObstacleNode::unwalkables);
  map_editor::BindObjectList(binder, "noCityObs", &MapElemObstacleNode::noCityObs);
}

}  // namespace orvessa
