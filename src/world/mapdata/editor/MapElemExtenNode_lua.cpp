/*
 * Gives scripts the MapElemExtenNode component together with the enum that its nodeType field
 * uses.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapElemExtenNode.h"

namespace orvessa {

void RegisterMapElemExtenNode(lua::LuaState& state) {
  // Scripts must use the names exactly as spelled here; DynmaicObject is 0, the value a new node
  // starts with, and StaticObject is 1.
  lua::BindEnum<ExtenNodeType>(state, "ExtenNodeType",
                               {{"DynmaicObject", ExtenNodeType::DynmaicObject},
                                {"StaticObject", ExtenNodeType::StaticObject}});
  lua::ClassBinder<MapElemExtenNode> binder(state, "MapElemExtenNode");
  binder.Static("New", lua::ComponentConstructor<MapElemExtenNode>());
  BindField(binder, "prefabName", &MapElemExtenNode::prefabName);
  BindField(binder, "index", &MapElemExtenNode::index);
  BindField(binder, "cfgID", &MapElemExtenNode::cfgID);
  BindField(binder, "nodeType", &MapElemExtenNode::nodeType);
}

}  // namespace orvessa
