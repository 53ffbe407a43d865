#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the battle presentation's component types in the engine's type registry and its
// script bindings in the list the Lua host installs in every state. Registering again is
// harmless.
void RegisterBattleSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
void RegisterDungeonMgr(lua::LuaState& state);
// The arena manager: its flags, its marches, slots and drag state.
void RegisterArenaMgr(lua::LuaState& state);
void RegisterPlotItem(lua::LuaState& state);
void RegisterKERoleAction(lua::LuaState& state);
void RegisterCRoleShowPlayer(lua::LuaState& state);
void RegisterRealTimeParticle(lua::LuaState& state);
// The screen shake and the effect components designers place on scene objects.
void RegisterCScreenShakes(lua::LuaState& state);
void RegisterColliderAnimTrigger(lua::LuaState& state);
void RegisterCEffect(lua::LuaState& state);
void RegisterCIndependentParticleSystem(lua::LuaState& state);
void RegisterBattleMapGrid(lua::LuaState& state);
void RegisterDungeonsLayOut(lua::LuaState& state);
// The dungeon idle view: a unit's data and behaviour, its layout and the layout list tool.
void RegisterDungeonEditData(lua::LuaState& state);
void RegisterDungeonHangupHelper(lua::LuaState& state);
void RegisterDungeonEditHelper(lua::LuaState& state);
void RegisterDungeonEditListHelper(lua::LuaState& state);
// The skill manager's one-off effects and their parameters.
void RegisterSkillMgr(lua::LuaState& state);
// The skill sprite-sheet pool and its sheet records.
void RegisterSkillResourcePool(lua::LuaState& state);
void RegisterSkillFrameAnimItem(lua::LuaState& state);

}  // namespace orvessa
