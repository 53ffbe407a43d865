// The march manager's settings from the scripts: the class-wide settings table, the own city,
// the unit template and monster tables, and the lookups that marches, monsters and drawn units
// make in them.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/helper/TextFormat.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace troops_cfg {

// The text under the key; none when the key is absent (or holds no text, with the table's
// line saying so).
std::optional<std::string> OptionalText(const lua::LuaTable& table, const std::string& key) {
  if (!table.ContainsKey(key)) return std::nullopt;
  const lua::Value value = table.Get(key);
  if (value.GetKind() == lua::Value::Kind::String) return value.AsString();
  return table.TryGet<std::string>(key, std::string());
}

// The list under the key, which the call cannot go on without: a script error names the key
// when it is absent or no table.
lua::LuaTable RequiredList(const lua::LuaTable& table, const std::string& key,
                           const char* operation) {
  const lua::Value value = table.Get(key);
  if (value.GetKind() != lua::Value::Kind::Table) {
    throw std::invalid_argument(
        Format("{0}: the list \"{1}\" is missing (got {2})", operation, key, value.TypeName()));
  }
  return value.AsTable();
}

// Calls `visit` with each entry 1 to the list's length that is a table; other entries are
// skipped with a warning naming the list.
template <class Visit>
void ForEachRow(const lua::LuaTable& list, const std::string& name, const char* operation,
                Visit&& visit) {
  const int64_t length = list.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = list.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) {
      engine::Debug::LogWarning(Format("{0}: entry {1} of \"{2}\" is a {3}, not a table; skipped",
                                       operation, i, name, entry.TypeName()));
      continue;
    }
    visit(entry.AsTable());
  }
}

// A move-effect offset list: {"key", "value"} rows, each row keeping the first value given.
void ReadOffsetList(const lua::LuaTable& cfg, const std::string& key,
                    std::map<int32_t, float>& into) {
  const lua::LuaTable list = RequiredList(cfg, key, "TroopsMgr.SetCfg");
  ForEachRow(list, key, "TroopsMgr.SetCfg", [&into](const lua::LuaTable& row) {
    into.emplace(row.TryGet<int>("key", 0), row.TryGet<float>("value", 0.0f));
  });
}

// Adds the rows of a list into a map keyed by `idKey`; an id the map holds already fails the
// call there.
template <class V>
void AddRows(const lua::LuaTable& table, const std::string& listKey, const std::string& idKey,
             const std::string& valueKey, const V& absent, std::map<int32_t, V>& into) {
  constexpr const char* kOperation = "TroopsMgr.UpdateTextureSheetSplit";
  const lua::LuaTable list = RequiredList(table, listKey, kOperation);
  ForEachRow(list, listKey, kOperation, [&](const lua::LuaTable& row) {
    const int32_t id = row.TryGet<int>(idKey, 0);
    if (!into.emplace(id, row.TryGet<V>(valueKey, absent)).second) {
      throw std::invalid_argument(
          Format("{0}: {1} {2} of \"{3}\" is listed already", kOperation, idKey, id, listKey));
    }
  });
}

TroopsMgr* ManagerFor(const char* operation) {
  TroopsMgr* manager = TroopsMgr::Instance();
  if (!manager) {
    engine::Debug::LogWarning(Format("{0}: there is no march manager; nothing is read", operation));
  }
  return manager;
}

bool HasTable(const lua::LuaTable& table, const char* operation) {
  if (!table.IsEmpty()) return true;
  engine::Debug::LogError(Format("{0}: no table given; nothing is read", operation));
  return false;
}

}  // namespace troops_cfg

void TroopsMgr::SetCfg(const lua::LuaTable& cfg) {
  if (!troops_cfg::HasTable(cfg, "TroopsMgr.SetCfg")) return;
  if (TroopsMgr* manager = Instance()) {
    // Key by key in this order, so that a failing offset list leaves the keys before it read.
    auto number = [&cfg](const char* key) { return cfg.TryGet<float>(key, 0.0f); };
    auto flag = [&cfg](const char* key) { return cfg.TryGet<bool>(key, false); };
    manager->PID = troops_cfg::OptionalText(cfg, "PID");
    manager->UnitMoveSpeed = number("UnitMoveSpeed");
    manager->UnitAttackMoveSpeed = number("UnitAttackMoveSpeed");
    UseNewMonsterModel = flag("UseNewMonsterModel");
    UseNewMoveScript = flag("UseNewMoveScript");
    MapObjMoveDefaultSpeed = number("MapObjMoveDefaultSpeed");
    MapObjUnitAnimRate = number("MapObjUnitAnimRate");
    MapObjUnitAnimtorPalyIntervalMin = number("MapObjUnitAnimtorPalyIntervalMin");
    MapObjUnitAnimtorPalyIntervalMax = number("MapObjUnitAnimtorPalyIntervalMax");
    IsOpenMapObjUnitAnimtorPalyInterval = flag("IsOpenMapObjUnitAnimtorPalyInterval");
    NormalSkillEffectOffest.x = number("NormalSkillEffectOffestX");
    NormalSkillEffectOffest.y = number("NormalSkillEffectOffestY");
    NormalSkillEffectOffest.z = number("NormalSkillEffectOffestZ");
    NormalSkillEffectOffest_Monster.x = number("NormalSkillEffectOffestX_Monster");
    NormalSkillEffectOffest_Monster.y = number("NormalSkillEffectOffestY_Monster");
    NormalSkillEffectOffest_Monster.z = number("NormalSkillEffectOffestZ_Monster");
    troops_cfg::ReadOffsetList(cfg, "MoveEffectUnitOffestZ", MoveEffectUnitOffestZ);
    troops_cfg::ReadOffsetList(cfg, "MoveEffectUnitOffestZ_Monster", MoveEffectUnitOffestZ_Monster);
    CONFIG_TROOP_SOUND_SWITCH = flag("CONFIG_TROOP_SOUND_SWITCH");
    TROOP_SOUND_SWITCH_Distance = number("TROOP_SOUND_SWITCH_Distance");
    MIN_MOVE_CHECK_DISTANCE = number("MIN_MOVE_CHECK_DISTANCE");
    MIN_MOVE_CHECK_DISTANCE_SCOUT = number("MIN_MOVE_CHECK_DISTANCE_SCOUT");
    BOX_SIZE_MONSTER = number("BOX_SIZE_MONSTER");
    BOX_SIZE_ARMY = number("BOX_SIZE_ARMY");
    BOX_SIZE_3DBOSS = number("BOX_SIZE_3DBOSS");
    TroopBattleMoveSpeed = number("TroopBattleMoveSpeed");
    TroopBattleMoveSpeedArena = number("TroopBattleMoveSpeedArena");
    TroopBattleErrorDist = number("TroopBattleErrorDist");
    MonsterMoveEffectScale = number("MonsterMoveEffectScale");
    TroopMoveEffectScale = number("TroopMoveEffectScale");
    BCloseRandomUpdate = flag("BCloseRandomUpdate");
    RandomDoUpdateTimerLimit = number("RandomDoUpdateTimerLimit");
    GRandomDoUpdateTimer = number("GRandomDoUpdateTimer");
  }
  // The far-zoom symbol manager fills its flag colours, also without a march manager.
  if (TroopsItemLod2* symbols = TroopsItemLod2::Instance()) symbols->Init();
}

void TroopsMgr::SetCityCoord(const lua::LuaTable& table) {
  constexpr const char* kOperation = "TroopsMgr.SetCityCoord";
  if (!troops_cfg::HasTable(table, kOperation)) return;
  TroopsMgr* manager = troops_cfg::ManagerFor(kOperation);
  if (!manager) return;
  manager->MyCityCoord.x = table.TryGet<float>("CityCoordX", 0.0f);
  manager->MyCityCoord.y = table.TryGet<float>("CityCoordY", 0.0f);
  manager->MyCityID = table.TryGet<int64_t>("CityID", 0);
}

void TroopsMgr::UpdateTextureSheetSplit(const lua::LuaTable& table) {
  constexpr const char* kOperation = "TroopsMgr.UpdateTextureSheetSplit";
  if (!troops_cfg::HasTable(table, kOperation)) return;
  TroopsMgr* manager = troops_cfg::ManagerFor(kOperation);
  if (!manager) return;
  // Only the soldiers' templates start afresh; the monster tables and the army list are
  // added to, so a monster id given again fails the call.
  manager->unitPrefabPathDict.clear();
  manager->troopsRootPrefabPath = table.TryGet<std::string>("troopsRootPrefabPath", "");
  manager->flagManID = table.TryGet<int>("flagManID", 0);
  manager->transportCartID = table.TryGet<int>("transportCartID", 0);
  manager->troopsUnitCommon = table.TryGet<std::string>("troopsUnitCommon", "");
  manager->scoutID = table.TryGet<int>("scoutID", 0);
  troops_cfg::AddRows<std::string>(table, "unitPrefabPathDict", "soldierID", "path", "",
                                   manager->unitPrefabPathDict);
  troops_cfg::AddRows<std::string>(table, "monsterUnitPrefabPathDict", "monsterViewID", "seqName",
                                   "", manager->monsterUnitPrefabPathDict);
  troops_cfg::AddRows<int32_t>(table, "monsterUnitCurveDict", "monsterViewID", "curveID", 0,
                               manager->monsterUnitCurveDict);
  const lua::LuaTable soldiers = troops_cfg::RequiredList(table, "armySoldierIds", kOperation);
  const int64_t length = soldiers.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value id = soldiers.Get(i);
    if (!id.IsNumber() || id.AsNumber() != static_cast<double>(id.AsInteger())) {
      engine::Debug::LogWarning(Format(
          "{0}: entry {1} of \"armySoldierIds\" is no whole number; skipped", kOperation, i));
      continue;
    }
    manager->armySoldierIds.push_back(static_cast<int32_t>(id.AsInteger()));
  }
}

float TroopsMgr::GetMoveEffectUnitOffestZ(int32_t row) {
  const auto found = MoveEffectUnitOffestZ.find(row);
  return found == MoveEffectUnitOffestZ.end() ? 1.0f : found->second;
}

std::string TroopsMgr::GetUnitPrefabPath(int32_t soldierId, int32_t /*indexInMatrox*/,
                                         int32_t /*row*/) const {
  const auto found = unitPrefabPathDict.find(soldierId);
  if (found != unitPrefabPathDict.end()) return found->second;
  if (!troopsUnitCommon.empty()) return troopsUnitCommon;
  return "Prefabs/troop/TroopsUnitCommon.prefab";
}

std::string TroopsMgr::GetTextureSheetResNameByID(int32_t monsterViewId) const {
  const auto found = monsterUnitPrefabPathDict.find(monsterViewId);
  return found == monsterUnitPrefabPathDict.end() ? "seq_anim_xiaoguai4" : found->second;
}

ZoomCurveType TroopsMgr::GetMonsterZoomCurveByViewID(int32_t monsterViewId) const {
  const auto found = monsterUnitCurveDict.find(monsterViewId);
  // A script's curve number is kept as given, member of the enumeration or not.
  return found == monsterUnitCurveDict.end() ? ZoomCurveType::MonsterUnit
                                             : static_cast<ZoomCurveType>(found->second);
}

bool TroopsMgr::IsSoldier(int32_t soldierId) {
  const TroopsMgr* manager = Instance();
  if (!manager) return false;
  for (const int32_t id : manager->armySoldierIds) {
    if (id == soldierId) return true;
  }
  return false;
}

void TroopsMgr::SetNoShadowTexSheet(const lua::LuaTable& /*table*/) {}

void TroopsMgr::TestDynamicSetCfg(const std::string& cfgName, float value,
                                  const lua::LuaTable& /*table*/) {
  if (cfgName == "MapObjUnitAnimRate") MapObjUnitAnimRate = value;
}

void TroopsMgr::TestMove(int64_t /*troopsId*/) {
  // Runs the alternative mover's test on the march's root object once marches carry that
  // mover; no registered march does yet.
}

}  // namespace orvessa
