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

// The skill manager: its factory side, resources and script entry points.
void RegisterSkillMgr(lua::LuaState& state);
// The skill instances: effect parameters, the creation event's argument, the instance classes
// and their kinds, the factory.
void RegisterEffectAttrParams(lua::LuaState& state);
void RegisterSkillEventArgs(lua::LuaState& state);
void RegisterSkillInstances(lua::LuaState& state);
void RegisterSkillFactory(lua::LuaState& state);
// The skill sprite-sheet pool and its sheet records.
void RegisterSkillResourcePool(lua::LuaState& state);
void RegisterSkillFrameAnimItem(lua::LuaState& state);
// The skill objects (the interface their instances hand out, the frame and particle objects)
// and the behaviour that places and plays them.
void RegisterISkillObj(lua::LuaState& state);
void RegisterSkillFrame(lua::LuaState& state);
void RegisterSkillParticle(lua::LuaState& state);
void RegisterSkillBehaviour(lua::LuaState& state);
// The skill range indicator, the area shapes and the battle geometry routines.
void RegisterSkillRangeBehaviour(lua::LuaState& state);
void RegisterAreaShapes(lua::LuaState& state);
void RegisterBattleUtil(lua::LuaState& state);
// The effect scatter component and the keyed effect registry.
void RegisterSkillRandomDistributionHelper(lua::LuaState& state);
void RegisterSkillEffectMgr(lua::LuaState& state);

}  // namespace orvessa
