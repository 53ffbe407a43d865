#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the map data reader's script bindings and the map-authoring marker components
// (their types and bindings); called by RegisterWorldSubsystem.
void RegisterMapData();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterMapDataMgr(lua::LuaState& state);
void RegisterMapTileReference(lua::LuaState& state);
void RegisterMapTileData(lua::LuaState& state);
void RegisterMapObjectData(lua::LuaState& state);
void RegisterMapEditHelper(lua::LuaState& state);
void RegisterMapElemExtenNode(lua::LuaState& state);
void RegisterMapElemGroupDefine(lua::LuaState& state);
void RegisterMapElemLodDedfine(lua::LuaState& state);
void RegisterMapElemLodRoot(lua::LuaState& state);
void RegisterMapElemObstacleNode(lua::LuaState& state);
void RegisterMapElemPrefabMaker(lua::LuaState& state);
void RegisterMapRiverDirection(lua::LuaState& state);
void RegisterMapTileEditHelper(lua::LuaState& state);
void RegisterMapTileReplace(lua::LuaState& state);
void RegisterMapViewCenterHelper(lua::LuaState& state);
void RegisterObjectRadiusDefine(lua::LuaState& state);

}  // namespace orvessa
