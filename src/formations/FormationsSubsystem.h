#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the formations subsystem's component types in the engine's type registry and its
// script bindings in the list the Lua host installs in every state. Registering again is
// harmless.
void RegisterFormationsSubsystem();
// The component types of the path-finding package and of the path-finding queries, from
// RegisterFormationsSubsystem.
void RegisterPathfindingQueryTypes();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterTroopsGuidePath(lua::LuaState& state);
void RegisterTexSheetAnimBehaviour(lua::LuaState& state);
void RegisterTexSheetUnitDefine(lua::LuaState& state);
void RegisterTexSheetAnimItem(lua::LuaState& state);
void RegisterTexSheetAnimSpritePool(lua::LuaState& state);
void RegisterTexAnimImage(lua::LuaState& state);
void RegisterEnumTexOrientation(lua::LuaState& state);
void RegisterPathfindingMgr(lua::LuaState& state);
void RegisterPathItem(lua::LuaState& state);
void RegisterPathRender(lua::LuaState& state);
void RegisterFormationTroops(lua::LuaState& state);
void RegisterTroopMatrixCfg(lua::LuaState& state);
void RegisterStructFormationData(lua::LuaState& state);
void RegisterFormationTroopsRow(lua::LuaState& state);
void RegisterFormationTroopsMatrix(lua::LuaState& state);
void RegisterMonsterFormation(lua::LuaState& state);
// The monster layouts' editing tools and the authored unit layouts.
void RegisterMonsterEditHelper(lua::LuaState& state);
void RegisterMonsterEditUnitPosition(lua::LuaState& state);
void RegisterMonsterEditID(lua::LuaState& state);
void RegisterUnitFormationDefine(lua::LuaState& state);
void RegisterUnitFollowPointGroup(lua::LuaState& state);
void RegisterUnitFollowPoint(lua::LuaState& state);
void RegisterUnitFormationEditHelper(lua::LuaState& state);
// The older row layouts.
void RegisterFormation(lua::LuaState& state);
void RegisterFormation2(lua::LuaState& state);
// The path-finding queries: the manager's query statics (bound from RegisterPathfindingMgr), the
// query agent, its seeker, the map's graph asset, the obstacles and the tap-to-walk test.
void RegisterPathfindingMgrQueries(lua::LuaState& state);
void RegisterPathfindingMove(lua::LuaState& state);
void RegisterPathfindingSeeker(lua::LuaState& state);
void RegisterMapNavGraphAsset(lua::LuaState& state);
void RegisterPathfindingObstacle(lua::LuaState& state);
void RegisterPathObstacleItem(lua::LuaState& state);
void RegisterMyAIDestinationSetter(lua::LuaState& state);

}  // namespace orvessa
