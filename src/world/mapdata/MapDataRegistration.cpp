/*
 * Announces the map data classes to the engine and to the scripts: the editor types go into the
 * engine's type registry, then the binding functions go into the shared script binding list.
 */
#include "world/mapdata/MapDataRegistration.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "world/mapdata/editor/MapEditHelper.h"
#include "world/mapdata/editor/MapElemExtenNode.h"
#include "world/mapdata/editor/MapElemGroupDefine.h"
#include "world/mapdata/editor/MapElemLodDedfine.h"
#include "world/mapdata/editor/MapElemLodRoot.h"
#include "world/mapdata/editor/MapElemObstacleNode.h"
#include "world/mapdata/editor/MapElemPrefabMaker.h"
#include "world/mapdata/editor/MapRiverDirection.h"
#include "world/mapdata/editor/MapTileEditHelper.h"
#include "world/mapdata/editor/MapTileReplace.h"
#include "world/mapdata/editor/MapViewCenterHelper.h"
#include "world/mapdata/editor/ObjectRadiusDefine.h"

namespace orvessa {

void RegisterMapData() {
  // The types added here are the ones from the editor folder, and each also has a binding function
  // in the list below. A new editor type needs its include and an entry in both groups.
  engine::TypeRegistry::Add(MapEditHelper::StaticType());
  engine::TypeRegistry::Add(MapElemExtenNode::StaticType());
  engine::TypeRegistry::Add(MapElemGroupDefine::StaticType());
  engine::TypeRegistry::Add(MapElemLodDedfine::StaticType());
  engine::TypeRegistry::Add(MapElemLodRoot::StaticType());
  engine::TypeRegistry::Add(MapElemObstacleNode::StaticType());
  engine::TypeRegistry::Add(MapElemPrefabMaker::StaticType());
  engine::TypeRegistry::Add(MapRiverDirection::StaticType());
  engine::TypeRegistry::Add(MapTileEditHelper::StaticType());
  engine::TypeRegistry::Add(MapTileReplace::StaticType());
  engine::TypeRegistry::Add(MapViewCenterHelper::StaticType());
  engine::TypeRegistry::Add(ObjectRadiusDefine::StaticType());
  ScriptBindingList& bindings = ScriptBindingList::Shared();
  // The functions are handed over, not called: RegisterMapDataMgr needs a Lua state, and there is
  // none here. The first four entries, for the reader and its tile and object data, have no
  // counterpart in the type registry calls above.
  bindings.Add(RegisterMapDataMgr);
  bindings.Add(RegisterMapTileReference);
  bindings.Add(RegisterMapTileData);
  bindings.Add(RegisterMapObjectData);
  bindings.Add(RegisterMapEditHelper);
  bindings.Add(RegisterMapElemExtenNode);
  bindings.Add(RegisterMapElemGroupDefine);
  bindings.Add(RegisterMapElemLodDedfine);
  bindings.Add(RegisterMapElemLodRoot);
  bindings.Add(RegisterMapElemObstacleNode);
  bindings.Add(RegisterMapElemPrefabMaker);
  bindings.Add(RegisterMapRiverDirection);
  bindings.Add(RegisterMapTileEditHelper);
  bindings.Add(RegisterMapTileReplace);
  bindings.Add(RegisterMapViewCenterHelper);
  bindings.Add(RegisterObjectRadiusDefine);
}

}  // namespace orvessa
