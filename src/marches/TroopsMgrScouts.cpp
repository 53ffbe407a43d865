// The scout registry of the march manager: scouts and carts built from the scripts' tables out
// of the scout pool, registered under their ids and generated on the manager; their partial
// updates, lookups and removal (which raises no MapTroopsRemove).
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "formations/EnumTexSheetAnimType.h"
#include "formations/PathfindingMgr.h"
#include "marches/CreatureTableReads.h"
#include "marches/MapBiologyData.h"
#include "marches/ScoutItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "world/World.h"

namespace orvessa {

namespace troops_scouts {

constexpr const char* kTableError = "~Error: get lua table value error! ex={0}";

// A generation routine that keeps its scout alive while it runs.
engine::Routine HoldScoutWhileGenerating(std::shared_ptr<ScoutItem> scout, engine::Routine body) {
  // The scout parameter lives in the coroutine's frame, so the object outlasts its registry entry
  // while the nested generation is suspended. The reset lets go of it as soon as that generation
  // has finished.
  engine::Yield nested = engine::Yield::Routine(std::move(body));
  co_yield std::move(nested);
  scout.reset();
}

}  // namespace troops_scouts

void TroopsMgr::CreateScout(const lua::LuaTable& param, const lua::LuaTable& scriptTab) {
  TroopsMgr* manager = Instance();
  if (!manager) {
    engine::Debug::LogWarning("TroopsMgr.CreateScout: no march manager in the scene; no scout");
    return;
  }
  manager->AddScout(param, scriptTab);
}

// True means registered. A bad id, an id already in use and an exception while reading the tables
// each log a message and return false.
bool TroopsMgr::AddScout(const lua::LuaTable& param, const lua::LuaTable& scriptTab) {
  using namespace creature_tables;
  try {
    // The id and the position come from the nested "info" table; unit type, path and relation are
    // read from param itself.
    const lua::LuaTable info = TableOrNone(param, "info");
    const int64_t id = Int64Or(info, "id", 0);
    if (id <= 0) {
      // Every lookup treats such an id as absent, so a scout under it could never be found or
      // removed.
      engine::Debug::LogError(
          Format("TroopsMgr.AddScout: scout id {0} is not above 0; no scout", id));
      return false;
    }
    std::shared_ptr<ScoutItem> scout = m_scoutItemPool.Spawn(true);
    // The first scout under an id wins: a second creation does not replace or update it.
    if (m_scoutItemDict.contains(id)) {
      engine::Debug::LogWarning("~Error:Create same id troops!id = " + std::to_string(id));
      return false;
    }
    // The scout comes from a pool and may have served before, so the reset must precede the
    // assignments below or it would wipe them.
    scout->ResetForReuse();
    scout->_id = id;
    scout->SetPos(Int32Or(info, "x", 0), Int32Or(info, "y", 0));
    scout->ElementType = ElementTagType::Element;
    scout->ElementSize = ElementSizeType::Element;
    if (std::optional<DynmaicParamHandler::ParamDict> dynamic = World::ParseDictParams(param)) {
      scout->_dynParams = std::move(*dynamic);
    }
    scout->SetMapBiologyData(std::make_shared<MapBiologyData>(param));
    const int32_t unitType = Int32Or(param, "unitType", 0);
    // A missing or zero unitType means a plain scout; other numbers are taken over as they are.
    scout->SetUnitType(unitType == 0 ? UnitType::Scout : static_cast<UnitType>(unitType));
    scout->_scriptLua = scriptTab;
    // Without a path the points stay as the reset left them; a path whose positions cannot be read
    // gives an empty list.
    if (const lua::LuaTable path = TableOrNone(param, "path"); !path.IsEmpty()) {
      scout->pathPoints =
          PathLuaToVec3(TableOrNone(path, "postions")).value_or(std::vector<engine::Vector3>());
    }
    scout->SetAlwasyInSight(true);

    // Registered before its generation starts, so that a script "Init" reached at once finds it.
    m_scoutItemDict[id] = scout;
    // The routine's handle is kept so that RemoveScout can stop a generation still in progress.
    m_scoutGenerations[id] =
        StartRoutine(troops_scouts::HoldScoutWhileGenerating(scout, scout->Generate()));
    // Raised after the registration, so a listener that looks the id up finds the scout.
    RaiseTroopsEvent(true, id);
    // A missing relation reads as 0, which is red in the unit colour table.
    scout->SetColor(GetSpriteSheetColorByRelation(Int32Or(param, "relation", 0)));
    return true;
  } catch (const std::exception& error) {
    engine::Debug::LogError(Format(troops_scouts::kTableError, error.what()));
    return false;
  }
}

// A partial update: keys absent from the table leave their part of the scout alone, and an unknown
// id does nothing. The keys are applied one by one, so if reading one throws, the changes before
// it stay and the later keys are skipped.
void TroopsMgr::UpdateScoutData(const lua::LuaTable& param) {
  using namespace creature_tables;
  TroopsMgr* manager = Instance();
  if (!manager || param.IsEmpty()) return;
  try {
    const int64_t id = Int64Or(param, "id", 0);
    const std::shared_ptr<ScoutItem> scout = manager->GetScout(id);
    if (!scout) return;
    if (param.ContainsKey("speed")) {
      const float speed = RequiredFloat(param, "speed");
      // Zero or negative speeds are ignored. The stored data and the scout are both set, so that
      // they agree.
      if (speed > 0.0f) {
        if (MapBiologyData* data = scout->mapBiologyData.get()) data->speed = speed;
        scout->UpdateSpeed(speed);
      }
    }
    if (param.ContainsKey("direction")) {
      const float direction = RequiredFloat(param, "direction");
      if (direction >= 0.0f) scout->TurnTo(direction, true);
    }
    if (param.ContainsKey("action")) {
      const int32_t action = RequiredInt32(param, "action");
      // The range is checked before the cast, so a number outside the animation enum leaves the
      // current animation running.
      if (action >= 0 && action <= static_cast<int32_t>(EnumTexSheetAnimType::Dead)) {
        scout->ForceSetAnim(static_cast<EnumTexSheetAnimType>(action));
      }
    }
    if (param.ContainsKey("startTime")) {
      const int64_t startTime = RequiredInt64(param, "startTime");
      if (MapBiologyData* data = scout->mapBiologyData.get()) data->startTime = startTime;
    }
    // The new route goes to PathfindingMgr under the scout's id and does not touch pathPoints. The
    // key is "positions" here but "postions" inside the path table that AddScout reads.
    if (param.ContainsKey("positions")) {
      PathfindingMgr::UpdatePath(id, RequiredTable(param, "positions"));
    }
    if (param.ContainsKey("status")) {
      scout->ChangedStatus(RequiredInt32(param, "status"), false);
    }
    // Both coordinates are needed; one alone moves nothing.
    if (param.ContainsKey("x") && param.ContainsKey("z")) {
      const int32_t x = RequiredInt32(param, "x");
      const int32_t z = RequiredInt32(param, "z");
      scout->SetPos(x, z);
      scout->UpdateCurrPosition(x, z, false);
    }
    if (param.ContainsKey("relation")) {
      scout->SetColor(manager->GetSpriteSheetColorByRelation(RequiredInt32(param, "relation")));
    }
  } catch (const std::exception& error) {
    engine::Debug::LogError(Format(troops_scouts::kTableError, error.what()));
  }
}

// The shortcut matches AddScout, which registers no id of 0 or below.
std::shared_ptr<ScoutItem> TroopsMgr::GetScout(int64_t id) const {
  if (id <= 0) return nullptr;
  const auto found = m_scoutItemDict.find(id);
  return found == m_scoutItemDict.end() ? nullptr : found->second;
}

// Null until the scout reports itself ready, so callers must expect null for a scout that exists
// but is still loading. The object remains the scout's.
engine::SceneObject* TroopsMgr::GetScoutObj(int64_t id) {
  const TroopsMgr* manager = Instance();
  const std::shared_ptr<ScoutItem> scout = manager ? manager->GetScout(id) : nullptr;
  return scout && scout->ReadyState() ? scout->GetMainObject() : nullptr;
}

int32_t TroopsMgr::GetScoutNum() const {
  return static_cast<int32_t>(m_scoutItemDict.size());
}

// False means no such scout. RemoveTroops ends here for ids that are not marches and passes this
// result on.
bool TroopsMgr::RemoveScout(int64_t id) {
  // Held here: the registry and the pool let go of it below.
  const std::shared_ptr<ScoutItem> scout = GetScout(id);
  if (!scout) return false;
  // Stopped before the scout leaves and is recycled; otherwise its generation could carry on with
  // an object already back in the pool.
  if (const auto found = m_scoutGenerations.find(id); found != m_scoutGenerations.end()) {
    StopRoutine(found->second);
    m_scoutGenerations.erase(found);
  }
  scout->LeaveRegistry();
  m_scoutItemDict.erase(id);
  m_scoutItemPool.Recycle(scout);
  return true;
}

// A copy that shares ownership: callers may remove scouts while walking it, and each one stays
// alive as long as the list does.
std::vector<std::shared_ptr<ScoutItem>> TroopsMgr::Scouts() const {
  std::vector<std::shared_ptr<ScoutItem>> scouts;
  scouts.reserve(m_scoutItemDict.size());
  for (const auto& entry : m_scoutItemDict) scouts.push_back(entry.second);
  return scouts;
}

}  // namespace orvessa
