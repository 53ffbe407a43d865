#pragma once

namespace lua {
class LuaState;
}

namespace orvessa {

// Registers the marches subsystem's component types in the engine's type registry and its script
// bindings in the list the Lua host installs in every state. Registering again is harmless.
void RegisterMarchesSubsystem();

// One script binding per class, defined beside its class in <Class>_lua.cpp.
// The creatures' shared vocabulary and data records.
void RegisterMapBiology(lua::LuaState& state);
void RegisterUnitType(lua::LuaState& state);
void RegisterMapArmyStatus(lua::LuaState& state);
void RegisterEnumTroopsProfession(lua::LuaState& state);
void RegisterBiologyAttr(lua::LuaState& state);
void RegisterMapBiologyData(lua::LuaState& state);
void RegisterTroopsData(lua::LuaState& state);
void RegisterTroopsOPEventArgs(lua::LuaState& state);

// The server-time path walker and the monsters' class values.
void RegisterProceduralMonster(lua::LuaState& state);
void RegisterProceduralMonsterHolySpring(lua::LuaState& state);
void RegisterProceduralMonsterBoss(lua::LuaState& state);
void RegisterProceduralMonsterModel(lua::LuaState& state);
void RegisterMap3DBossControl(lua::LuaState& state);
void RegisterTroopsRunningHelper(lua::LuaState& state);

// The creature base's template node references and its moving listeners.
void RegisterMapBiologyNodeHelper(lua::LuaState& state);
void RegisterIUnitMovingHandler(lua::LuaState& state);
// The per-frame mover and its scout form.
void RegisterMapBiologyOperation(lua::LuaState& state);
// The alternative mover.
void RegisterMapBiologyMoveHelper(lua::LuaState& state);
// The drawn units, the far-zoom symbols and the creature facade.
void RegisterTroopsUnit(lua::LuaState& state);
void RegisterTroopsItem(lua::LuaState& state);
void RegisterTroopsFormationStatus(lua::LuaState& state);
// The drawn units' placement records, their slot kinds and the animation-kind memo.
void RegisterTroopsUnitData(lua::LuaState& state);
void RegisterTroopsItemLod2(lua::LuaState& state);
void RegisterTilod2item(lua::LuaState& state);
void RegisterMapBiologyMgr(lua::LuaState& state);

// The march manager and its companions.
void RegisterTroopsMgr(lua::LuaState& state);
void RegisterTroopsSoundHelper(lua::LuaState& state);
void RegisterTroopsLodElement(lua::LuaState& state);
void RegisterTroopsItemNotify(lua::LuaState& state);
void RegisterTroopsItemNotifyEventArgs(lua::LuaState& state);
void RegisterTroopsItemNotifyType(lua::LuaState& state);
// Scouts and carts, and the scouts' data record.
void RegisterScoutData(lua::LuaState& state);
void RegisterScoutItem(lua::LuaState& state);

// The arena and dungeon marches.
void RegisterArenaTroopsItem(lua::LuaState& state);
void RegisterDungeonTroopsItem(lua::LuaState& state);

// The configuration keys (MarchesConfigKeys.cpp) that set the marches' services.
void RegisterMarchesConfigKeys();

}  // namespace orvessa
