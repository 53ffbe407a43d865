/*
 * Puts the march manager into the scripts' TroopsMgr class table: class-wide settings and static
 * functions on the table itself, properties and methods on the manager object. RegisterTroopsMgr
 * makes one binder and passes it through each group of bindings, so they all add to the same
 * class. Fields are bound as getter and setter pairs that work on the live C++ values. Tables
 * written by scripts are first converted into maps or lists, entry by entry, and an entry of the
 * wrong kind is skipped with a warning instead of failing the assignment.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/bindings/GestureTypes.h"
#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsMgrBindings.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace troops_mgr_binding {

// One entry value of a script table as V; false when it is not of V's kind.
template <class V>
bool EntryValue(const lua::Value& value, V& out) {
  // The branch is chosen at compile time, since the assignments of the other branches need not
  // compile for this V. A refused value returns before out is written.
  if constexpr (std::is_same_v<V, std::string>) {
    if (value.GetKind() != lua::Value::Kind::String) return false;
    out = value.AsString();
  } else if constexpr (std::is_floating_point_v<V>) {
    if (!value.IsNumber()) return false;
    out = static_cast<V>(value.AsNumber());
  } else {
    // Comparing the number with its integer form converted back refuses fractions: 3.0 equals 3
    // and is taken, while 3.5 equals no integer and is refused.
    if (!value.IsNumber() || value.AsNumber() != static_cast<double>(value.AsInteger())) {
      return false;
    }
    out = static_cast<V>(value.AsInteger());
  }
  return true;
}

// A table of whole-number keys as a map; a pair of other kinds is skipped with a warning
// naming the field.
template <class V>
std::map<int32_t, V> IntKeyedMapOf(const lua::LuaTable& table, const char* field) {
  // The map is filled apart from the field, which the setter assigns after the whole walk, so a
  // failure on the way leaves the field's old entries in place.
  std::map<int32_t, V> entries;
  // An empty table gives an empty map, so assigning one clears the field it is written to.
  if (table.IsEmpty()) return entries;
  table.ForEach([&entries, field](const lua::Value& key, const lua::Value& value) {
    int32_t id = 0;
    V entry{};
    // The key goes through the whole-number test whatever V is, the value through V's own. For a
    // float map, [2] = 0.5 is kept, while ["a"] = 0.5 and [2] = "x" are each skipped.
    if (!EntryValue(key, id) || !EntryValue(value, entry)) {
      engine::Debug::LogWarning(Format("TroopsMgr.{0}: a {1} key with a {2} value is skipped",
                                       field, key.TypeName(), value.TypeName()));
      // Leaves this pair's callback without an entry; the pairs after it are still read.
      return;
    }
    entries[id] = entry;
  });
  return entries;
}

// The whole numbers of an array table, in order; other entries are skipped with a warning.
std::vector<int32_t> IntListOf(const lua::LuaTable& table, const char* field) {
  std::vector<int32_t> items;
  // Script arrays count from 1 and include their length, hence the loop's bounds.
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  for (int64_t i = 1; i <= length; ++i) {
    int32_t item = 0;
    if (EntryValue(table.Get(i), item)) {
      // Skipped entries leave no gap: {4, "a", 7} becomes 4, 7 with a warning for entry 2, so an
      // item's position may differ from its script index.
      items.push_back(item);
    } else {
      engine::Debug::LogWarning(
          Format("TroopsMgr.{0}: entry {1} is no whole number; skipped", field, i));
    }
  }
  return items;
}

// A class-wide setting as a read and write field of the class table.
template <class T>
void BindSetting(TroopsMgrBinder& binder, const char* name, T& setting) {
  // The reference captured is to the setting itself, so the setting must outlive the script state;
  // the class-wide statics passed here do. The getter returns a copy: changing x of a vector just
  // read does not reach the setting until the vector is assigned back.
  binder.StaticField(
      name, [&setting] { return setting; }, [&setting](const T& value) { setting = value; });
}

// A row-to-offset setting, read as a table of its rows and written from one.
void BindOffsetSetting(TroopsMgrBinder& binder, const char* name,
                       std::map<int32_t, float>& offsets) {
  binder.StaticField(
      name, [&offsets] { return offsets; },
      [&offsets, name](const lua::LuaTable& table) {
        // Replaces all rows, unlike SetCfg, which adds rows and keeps a value already there. After
        // a script assigns {[1] = 0.5}, a SetCfg row with key 1 and value 2 leaves 0.5 in place.
        offsets = IntKeyedMapOf<float>(table, name);
      });
}

// A field of the manager as a read and write property of its object.
template <class T>
void BindField(TroopsMgrBinder& binder, const char* name, T TroopsMgr::*field) {
  // The member pointer is held by value and applied to the manager passed in, so the binding is
  // tied to no single manager. Reads give copies here too.
  binder.Property(
      name, [field](const TroopsMgr& manager) { return manager.*field; },
      [field](TroopsMgr& manager, const T& value) { manager.*field = value; });
}

// A map field read as a table of its entries and written from one.
template <class V>
void BindMapField(TroopsMgrBinder& binder, const char* name,
                  std::map<int32_t, V> TroopsMgr::*field) {
  binder.Property(
      name, [field](const TroopsMgr& manager) { return manager.*field; },
      [field, name](TroopsMgr& manager, const lua::LuaTable& table) {
        // The old entries go with the assignment. For the two monster tables this matters to
        // UpdateTextureSheetSplit, which fails on an id already held: assigning an empty table
        // first lets the same ids be given again.
        manager.*field = IntKeyedMapOf<V>(table, name);
      });
}

// The settings read by marches, monsters, movers and the unit animator, and the settings the
// sound switch and simply mode keep.
void BindClassSettings(TroopsMgrBinder& binder) {
  // Compared with the march count when a march is added, so a new value takes effect at the next
  // add. With 30 marches registered and 20 written here, that add starts simply mode, unless the
  // one automatic start has been used up.
  BindSetting(binder, "SimplyTroopsNum", TroopsMgr::SimplyTroopsNum);
  BindSetting(binder, "SimplySkillNum", TroopsMgr::SimplySkillNum);
  BindSetting(binder, "CONFIG_TROOP_SOUND_SWITCH", TroopsMgr::CONFIG_TROOP_SOUND_SWITCH);
  // Writing the threshold does not test it at once: UpdateDistance compares again when the
  // distance next changes.
  BindSetting(binder, "TROOP_SOUND_SWITCH_Distance", TroopsMgr::TROOP_SOUND_SWITCH_Distance);
  // A direct write sends no event, and UpdateDistance takes the written value as the current
  // state. With a threshold of 50 and true written at distance 40, moving out to 60 tells the
  // scripts nothing, as the switch is already on.
  BindSetting(binder, "TROOP_SOUND_SWITCH", TroopsMgr::TROOP_SOUND_SWITCH);
  BindSetting(binder, "UseNewMonsterModel", TroopsMgr::UseNewMonsterModel);
  BindSetting(binder, "UseNewMoveScript", TroopsMgr::UseNewMoveScript);
  BindSetting(binder, "MapObjMoveDefaultSpeed", TroopsMgr::MapObjMoveDefaultSpeed);
  BindSetting(binder, "MapObjUnitAnimRate", TroopsMgr::MapObjUnitAnimRate);
  BindSetting(binder, "MapObjUnitAnimtorPalyIntervalMin",
              TroopsMgr::MapObjUnitAnimtorPalyIntervalMin);
  BindSetting(binder, "MapObjUnitAnimtorPalyIntervalMax",
              TroopsMgr::MapObjUnitAnimtorPalyIntervalMax);
  BindSetting(binder, "IsOpenMapObjUnitAnimtorPalyInterval",
              TroopsMgr::IsOpenMapObjUnitAnimtorPalyInterval);
  BindSetting(binder, "NormalSkillEffectOffest", TroopsMgr::NormalSkillEffectOffest);
  BindSetting(binder, "NormalSkillEffectOffest_Monster",
              TroopsMgr::NormalSkillEffectOffest_Monster);
  BindOffsetSetting(binder, "MoveEffectUnitOffestZ", TroopsMgr::MoveEffectUnitOffestZ);
  BindOffsetSetting(binder, "MoveEffectUnitOffestZ_Monster",
                    TroopsMgr::MoveEffectUnitOffestZ_Monster);
  BindSetting(binder, "TroopBattleMoveSpeed", TroopsMgr::TroopBattleMoveSpeed);
  BindSetting(binder, "TroopBattleMoveSpeedArena", TroopsMgr::TroopBattleMoveSpeedArena);
  BindSetting(binder, "TroopBattleErrorDist", TroopsMgr::TroopBattleErrorDist);
  BindSetting(binder, "MonsterMoveEffectScale", TroopsMgr::MonsterMoveEffectScale);
  BindSetting(binder, "TroopMoveEffectScale", TroopsMgr::TroopMoveEffectScale);
  BindSetting(binder, "BCloseRandomUpdate", TroopsMgr::BCloseRandomUpdate);
  BindSetting(binder, "RandomDoUpdateTimerLimit", TroopsMgr::RandomDoUpdateTimerLimit);
  BindSetting(binder, "GRandomDoUpdateTimer", TroopsMgr::GRandomDoUpdateTimer);
  BindSetting(binder, "MIN_MOVE_CHECK_DISTANCE", TroopsMgr::MIN_MOVE_CHECK_DISTANCE);
  BindSetting(binder, "MIN_MOVE_CHECK_DISTANCE_SCOUT", TroopsMgr::MIN_MOVE_CHECK_DISTANCE_SCOUT);
  BindSetting(binder, "BOX_SIZE_ARMY", TroopsMgr::BOX_SIZE_ARMY);
  BindSetting(binder, "BOX_SIZE_3DBOSS", TroopsMgr::BOX_SIZE_3DBOSS);
  BindSetting(binder, "B_MTS_SR_FC", TroopsMgr::B_MTS_SR_FC);
  // These have a getter and no setter, so the binding offers scripts no way to change them.
  binder.StaticField("MAX_OBJ_CACHE_NUM_GROUP", [] { return TroopsMgr::MAX_OBJ_CACHE_NUM_GROUP; })
      .StaticField("MAX_OBJ_CACHE_NUM_LOD", [] { return TroopsMgr::MAX_OBJ_CACHE_NUM_LOD; })
      .StaticField("MAX_OBJ_CACHE_NUM_ELEM", [] { return TroopsMgr::MAX_OBJ_CACHE_NUM_ELEM; })
      .StaticField("DISTANCE_ATTACK", [] { return TroopsMgr::DISTANCE_ATTACK; })
      .StaticField("TEXTURE_SHEET_SHADOW", [] { return TroopsMgr::TEXTURE_SHEET_SHADOW; });
}

// The manager's own settings and tables, read and written on its object.
void BindInstanceFields(TroopsMgrBinder& binder, lua::LuaState& state) {
  // PID is an optional text, and SetCfg sets it to none when its table lacks the key.
  BindField(binder, "PID", &TroopsMgr::PID);
  BindField(binder, "MyCityCoord", &TroopsMgr::MyCityCoord);
  BindField(binder, "MyCityID", &TroopsMgr::MyCityID);
  BindField(binder, "UnitMoveSpeed", &TroopsMgr::UnitMoveSpeed);
  BindField(binder, "UnitAttackMoveSpeed", &TroopsMgr::UnitAttackMoveSpeed);
  BindField(binder, "TroopsRoot", &TroopsMgr::TroopsRoot);
  BindField(binder, "TroopsUnitRoot", &TroopsMgr::TroopsUnitRoot);
  BindField(binder, "UnitObj", &TroopsMgr::UnitObj);
  BindField(binder, "TroopsObj", &TroopsMgr::TroopsObj);
  BindField(binder, "troopsGuidePath", &TroopsMgr::troopsGuidePath);
  BindMapField(binder, "unitPrefabPathDict", &TroopsMgr::unitPrefabPathDict);
  BindMapField(binder, "monsterUnitPrefabPathDict", &TroopsMgr::monsterUnitPrefabPathDict);
  BindMapField(binder, "monsterUnitCurveDict", &TroopsMgr::monsterUnitCurveDict);
  // Bound by hand because making the script's list needs the Lua state. Writing replaces the list,
  // whereas UpdateTextureSheetSplit appends to it.
  binder.Property(
      "armySoldierIds",
      [&state](const TroopsMgr& manager) { return IntegersTable(state, manager.armySoldierIds); },
      [](TroopsMgr& manager, const lua::LuaTable& table) {
        manager.armySoldierIds = IntListOf(table, "armySoldierIds");
      });
  BindField(binder, "flagManID", &TroopsMgr::flagManID);
  BindField(binder, "transportCartID", &TroopsMgr::transportCartID);
  BindField(binder, "scoutID", &TroopsMgr::scoutID);
  BindField(binder, "troopsUnitCommon", &TroopsMgr::troopsUnitCommon);
  BindField(binder, "troopsRootPrefabPath", &TroopsMgr::troopsRootPrefabPath);
  // The texture count is written through its setter function, not straight into a member; the
  // sheet size has a getter alone.
  binder
      .Property("maxChildTextureNum", &TroopsMgr::maxChildTextureNum,
                &TroopsMgr::SetmaxChildTextureNum)
      .Property("texSheetSize", &TroopsMgr::texSheetSize);
}

// The settings tables, the unit tables and their lookups, the pools, simply mode and the sound
// switch.
void BindSettingsOperations(TroopsMgrBinder& binder) {
  using M = TroopsMgr;
  // The static entries can be called without a manager object: SetCfg then skips its settings but
  // still initialises the far-zoom symbols, SetCityCoord warns and reads nothing, and IsSoldier
  // answers false. Entries bound as methods need the object.
  binder.Static("SetCfg", &M::SetCfg)
      .Static("SetCityCoord", &M::SetCityCoord)
      .Static("UpdateTextureSheetSplit", &M::UpdateTextureSheetSplit)
      .Static("SetSoldierType", &M::SetSoldierType)
      .Static("GetMoveEffectUnitOffestZ", &M::GetMoveEffectUnitOffestZ)
      .Static("GetTroopSoldierProfById", &M::GetTroopSoldierProfById)
      .Static("GetTroopSoliderZoom", &M::GetTroopSoliderZoom)
      .Method("GetUnitPrefabPath", &M::GetUnitPrefabPath)
      .Method("GetTextureSheetResNameByID", &M::GetTextureSheetResNameByID)
      .Method("GetMonsterZoomCurveByViewID", &M::GetMonsterZoomCurveByViewID)
      .Static("IsSoldier", &M::IsSoldier)
      .Static("SetNoShadowTexSheet", &M::SetNoShadowTexSheet)
      .Static("TestDynamicSetCfg", &M::TestDynamicSetCfg)
      .Static("TestMove", &M::TestMove)
      .Method("NewSceneObject", &M::NewSceneObject)
      .Method("GetTroopsObj", [](const M& manager) { return manager.GetTroopsObj(); })
      .Method("GetTroopsObjSrcObj", &M::GetTroopsObjSrcObj)
      .Method(
          "SpawnObj",
          [](M& manager, engine::Transform* parent, int32_t index, bool isCreateNew) {
            // SpawnObj is overloaded, so its bare address would be ambiguous. Each lambda picks
            // one overload, and both share the script name: parent, index and flag, or the flag
            // alone.
            return manager.SpawnObj(parent, index, isCreateNew);
          },
          [](M& manager, bool isCreateNew) { return manager.SpawnObj(isCreateNew); })
      .Method("RecycleObj", &M::RecycleObj)
      .Method("SpawnObjTroopsRoot", &M::SpawnObjTroopsRoot)
      .Method("RecycleObjTroopsRoot", &M::RecycleObjTroopsRoot)
      .Static("GetObjChildTransform", &M::GetObjChildTransform)
      .Method("RecycleWaitDestroyTroopObj", &M::RecycleWaitDestroyTroopObj)
      .Method("SpawnWaitDestroyTroopObj", &M::SpawnWaitDestroyTroopObj)
      .Method("DestroyWaitDestroyTroopObj", &M::DestroyWaitDestroyTroopObj)
      .Method("WaitDestroyObjQueueTimer", &M::WaitDestroyObjQueueTimer)
      .Method("LoadResObject", &M::LoadResObject)
      .Static("GetSimplyMode", &M::GetSimplyMode)
      .Static("SetSimplyMode", &M::SetSimplyMode)
      .Static("GetCurrCarmerDist", &M::GetCurrCarmerDist);
}

}  // namespace troops_mgr_binding

void RegisterTroopsMgr(lua::LuaState& state) {
  TroopsMgrBinder binder(state, "TroopsMgr");
  // Instance is asked for at each read instead of being stored, so scripts see the manager of that
  // moment. The state captured by CheckBuild is held by reference and must live as long as the
  // binding.
  binder.Static("New", lua::ComponentConstructor<TroopsMgr>())
      .StaticField("DefaultSimplyTroopsNum", [] { return TroopsMgr::DefaultSimplyTroopsNum; })
      .StaticField("DefaultSimplySkillNum", [] { return TroopsMgr::DefaultSimplySkillNum; })
      .StaticField("Instance", [] { return TroopsMgr::Instance(); })
      .Static("IsInit", &TroopsMgr::IsInit)
      .Static("UpdateDistance", &TroopsMgr::UpdateDistance)
      // The record crosses as the table {elemID, elemType, sp}; nil for none.
      .Method("CheckBuild",
              [&state](const TroopsMgr& manager, const engine::gestures::FingerDownEvent& event) {
                // The record's values are copied into a new table at each call, so a script may
                // change the table without touching the record.
                const std::shared_ptr<TroopsOPEventArgs> record = manager.CheckBuild(event);
                if (!record) return lua::Value();
                lua::LuaTable table = lua::LuaTable::New(state);
                table.Set("elemID", lua::Value(record->elemID));
                table.Set("elemType", lua::Value(record->elemType));
                table.Set("sp", script_tables::Vector3Value(state, record->sp));
                return lua::Value(table);
              });
  // What the creatures' movers ask of the manager.
  binder.Static("GetPID", &TroopsMgr::GetPID);
  troops_mgr_binding::BindClassSettings(binder);
  troops_mgr_binding::BindInstanceFields(binder, state);
  troops_mgr_binding::BindSettingsOperations(binder);
  BindTroopsMgrRules(binder, state);
  BindTroopsMgrRegistry(binder, state);
  // Takes no state, as its entries are plain functions and methods that build no tables by hand.
  BindTroopsMgrScouts(binder);
  BindTroopsMgrInput(binder);
}

}  // namespace orvessa
