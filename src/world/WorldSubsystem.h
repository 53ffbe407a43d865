#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the world subsystem's component types in the engine's type registry and adds its
// script bindings to the list the Lua host installs in every state. Registering again is
// harmless.
void RegisterWorldSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterWorld(lua::LuaState& state);
void RegisterElementTag(lua::LuaState& state);
void RegisterProceduralMgr(lua::LuaState& state);
void RegisterProceduralTile(lua::LuaState& state);
void RegisterForestObjItem(lua::LuaState& state);
void RegisterProceduralCity(lua::LuaState& state);
void RegisterProceduralBase(lua::LuaState& state);
void RegisterProceduralLua(lua::LuaState& state);
void RegisterProceduralGroup(lua::LuaState& state);
void RegisterProceduralDict(lua::LuaState& state);
void RegisterElementFlag(lua::LuaState& state);
void RegisterElementSizeType(lua::LuaState& state);
void RegisterBuildManager(lua::LuaState& state);
void RegisterBuildEntity(lua::LuaState& state);
void RegisterBuildsGroup(lua::LuaState& state);
void RegisterProceduralElememt(lua::LuaState& state);
void RegisterProceduralCreature(lua::LuaState& state);
void RegisterWorldObjectPool(lua::LuaState& state);
// Moving mode's mover and its physics probe.
void RegisterMapBuildingMover(lua::LuaState& state);
void RegisterColliderPlusTest(lua::LuaState& state);
// The city NPCs and the caravan: their component types and bindings.
void RegisterCityNpcs();
void RegisterBuildNpc(lua::LuaState& state);
void RegisterNpcLine(lua::LuaState& state);
void RegisterNpcContainer(lua::LuaState& state);
void RegisterNpcController(lua::LuaState& state);
// The placement grid: its component type and binding.
void RegisterPlacementGrid();
void RegisterTapGridHelper(lua::LuaState& state);

// The configuration keys (WorldConfigKeys.cpp) and the commands (WorldCommands.cpp) that set
// the world's and the map streaming's services.
void RegisterWorldConfigKeys();
void RegisterWorldCommands();

}  // namespace orvessa
