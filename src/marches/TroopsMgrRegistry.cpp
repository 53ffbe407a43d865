// The march registry's script entry: building and registering a march from the scripts' table,
// the partial updates, and the lists of map points the tables carry.
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "formations/EnumTexSheetAnimType.h"
#include "formations/PathfindingMgr.h"
#include "marches/CreatureTableReads.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "world/World.h"

namespace orvessa {

namespace troops_registry {

constexpr const char* kTableError = "~Error: get lua table value error! ex={0}";
constexpr const char* kSoldierTableError =
    "~Error:update troops soldier data. get lua table value error! ex={0}";

// A generation routine that keeps its march alive while it runs, so a march taken out of the
// registry mid-generation is never stepped after it is gone.
engine::Routine HoldWhileGenerating(std::shared_ptr<TroopsItem> march, engine::Routine body) {
  engine::Yield nested = engine::Yield::Routine(std::move(body));
  co_yield std::move(nested);
  march.reset();
}

}  // namespace troops_registry

std::shared_ptr<TroopsItem> TroopsMgr::CreateTroops(const lua::LuaTable& param,
                                                    const lua::LuaTable& scriptTab) {
  TroopsMgr* manager = Instance();
  if (!manager) {
    engine::Debug::LogWarning("TroopsMgr.CreateTroops: no march manager in the scene; no march");
    return nullptr;
  }
  return manager->AddTroops(param, scriptTab);
}

// Returns the new march, or the one already registered under the id when that one is not queued
// for removal. Null means an id not above 0, data without a render state, or an exception, which
// is logged here and does not reach the script.
std::shared_ptr<TroopsItem> TroopsMgr::AddTroops(const lua::LuaTable& param,
                                                 const lua::LuaTable& scriptTab) {
  using namespace creature_tables;
  try {
    const lua::LuaTable info = TableOrNone(param, "info");
    const int32_t unitType = Int32Or(param, "unitType", 0);
    // A missing info table or id reads as 0 and is therefore refused just below.
    const int64_t id = Int64Or(info, "id", 0);
    if (id <= 0) {
      // Every lookup treats such an id as absent, so a march under it could never be found.
      engine::Debug::LogError(
          Format("TroopsMgr.AddTroops: march id {0} is not above 0; no march", id));
      return nullptr;
    }

    if (const auto found = m_troopsItemDict.find(id); found != m_troopsItemDict.end()) {
      if (!CheckRrecover(id)) {
        engine::Debug::LogWarning(Format(
            "TroopsMgr.AddTroops: march {0} is registered already; the registered march stays",
            id));
        // The registered march is handed back unchanged: nothing from the new table is applied to
        // it. Changes to a live march go through UpdateTroops.
        return found->second;
      }
      // Queued for removal: its objects go now, and the new march takes the id.
      DestroyRemovedMarch(id);
    }

    auto march = std::make_shared<TroopsItem>();
    march->_id = id;
    march->SetPos(Int32Or(info, "x", 0), Int32Or(info, "y", 0));
    march->ElementType = ElementTagType::Troop;
    march->ElementSize = ElementSizeType::Monster;
    if (std::optional<DynmaicParamHandler::ParamDict> dynamic = World::ParseDictParams(param)) {
      march->_dynParams = std::move(*dynamic);
    }

    auto data = std::make_shared<TroopsData>(param);
    // Leaves before anything is registered, so there is nothing to undo for the new march. A march
    // that was queued for removal under this id has been destroyed by then all the same.
    if (!data->renderState) return nullptr;

    march->SetUnitType(static_cast<UnitType>(unitType));
    march->SetTroopsData(data);
    march->_scriptLua = scriptTab;

    // The path is optional. Positions that cannot be converted leave an empty path instead of
    // failing the march, and a missing next point becomes the zero vector.
    if (const lua::LuaTable path = TableOrNone(param, "path"); !path.IsEmpty()) {
      march->pathPoints =
          PathLuaToVec3(TableOrNone(path, "postions")).value_or(std::vector<engine::Vector3>());
      const lua::LuaTable next = TableOrNone(param, "nextPoint");
      march->nextPoint = next.IsEmpty()
                             ? engine::Vector3()
                             : World::Coord2Pos(Int32Or(next, "x", 0), Int32Or(next, "y", 0), 0);
    }
    march->SetAlwasyInSight(true);

    // Registration comes before the generation, the mode update and the event, because the latter
    // two pass on only the id and whoever receives it must be able to find the march.
    m_troopsItemDict[id] = march;
    m_generations[id] =
        StartRoutine(troops_registry::HoldWhileGenerating(march, march->Generate()));
    UpdateTroopItemSimplyMode(id, true);
    RaiseTroopsEvent(true, id);
    return march;
  } catch (const std::exception& error) {
    engine::Debug::LogError(Format(troops_registry::kTableError, error.what()));
    return nullptr;
  }
}

void TroopsMgr::UpdateTroopsData(const lua::LuaTable& param) {
  TroopsMgr* manager = Instance();
  if (manager && !param.IsEmpty()) manager->UpdateTroops(param);
}

// Applies only the keys the table carries, in the order below. A value that cannot be read throws
// and ends the update, but earlier changes stay: with a good "speed" and a bad "action", the new
// speed holds while the start time, positions and everything after them are skipped. An unknown or
// missing id does nothing.
void TroopsMgr::UpdateTroops(const lua::LuaTable& param) {
  using creature_tables::RequiredFloat;
  using creature_tables::RequiredInt64;
  try {
    const int64_t id = creature_tables::Int64Or(param, "id", 0);
    const std::shared_ptr<TroopsItem> march = GetTroops(id);
    if (!march) return;
    const std::shared_ptr<TroopsData>& data = march->troopsData();
    if (param.ContainsKey("speed")) {
      const float speed = RequiredFloat(param, "speed");
      if (speed > 0.0f) {
        // The march's data is its creature data too: one record holds the speed.
        if (data) data->speed = speed;
        // The record and the march both need the new value: AdvanceMove takes its speed from the
        // record. Zero and negative speeds are ignored.
        march->UpdateSpeed(speed);
      }
    }
    if (param.ContainsKey("direction")) {
      const float direction = RequiredFloat(param, "direction");
      if (direction >= 0.0f) march->TurnTo(direction, true);
    }
    if (param.ContainsKey("action")) {
      const int32_t action = creature_tables::RequiredInt32(param, "action");
      // The range is checked before the cast so that no number outside the enum reaches the
      // animation. Dead is the highest value let through, so an animation numbered above it would
      // be ignored here.
      if (action >= 0 && action <= static_cast<int32_t>(EnumTexSheetAnimType::Dead)) {
        march->ForceSetAnim(static_cast<EnumTexSheetAnimType>(action));
      }
    }
    if (param.ContainsKey("startTime")) {
      const int64_t startTime = RequiredInt64(param, "startTime");
      if (data) data->startTime = startTime;
    }
    if (param.ContainsKey("positions")) {
      PathfindingMgr::UpdatePath(id, creature_tables::RequiredTable(param, "positions"));
    }
    if (param.ContainsKey("status")) {
      // Passes false as the second argument, whereas SetTroopsStatus passes true.
      march->ChangedStatus(creature_tables::RequiredInt32(param, "status"), false);
    }
    // The map position is read from x and z here, while AddTroops reads x and y. One key without
    // the other changes nothing.
    if (param.ContainsKey("x") && param.ContainsKey("z")) {
      const int32_t x = creature_tables::RequiredInt32(param, "x");
      const int32_t z = creature_tables::RequiredInt32(param, "z");
      if (param.TryGet<bool>("isForcePos", false)) {
        march->ForceUpdateCurrPosition(x, z);
      } else {
        march->UpdateCurrPosition(x, z, false);
      }
    }
    // The colour follows from the stored relation, so without a data record neither is changed.
    if (param.ContainsKey("relation") && data) {
      data->relation = creature_tables::RequiredInt32(param, "relation");
      march->SetColor(GetSpriteSheetColorByRelation(data->relation));
    }
  } catch (const std::exception& error) {
    engine::Debug::LogError(Format(troops_registry::kTableError, error.what()));
  }
}

// The new soldiers are gathered in full before the march is touched, so a bad entry leaves its
// present soldiers as they are. An empty table is ignored and cannot be used to clear them.
void TroopsMgr::UpdateTroopsSoldierData(int64_t id, const lua::LuaTable& luaTable) {
  TroopsMgr* manager = Instance();
  const std::shared_ptr<TroopsItem> march = manager ? manager->GetTroops(id) : nullptr;
  const int64_t length = luaTable.IsEmpty() ? 0 : luaTable.Length();
  if (!march || length <= 0) return;
  TroopsData::SoldierMap soldiers;
  try {
    for (int64_t i = 1; i <= length; ++i) {
      const lua::Value entry = luaTable.Get(i);
      // Entries that are not tables are skipped without an error, unlike a record with an
      // unreadable key or value, which drops the whole update.
      if (entry.GetKind() != lua::Value::Kind::Table) continue;
      const lua::LuaTable record = entry.AsTable();
      const int32_t soldierId = creature_tables::RequiredInt32(record, "key");
      if (!soldiers.Add(soldierId, creature_tables::RequiredInt32(record, "value"))) {
        // Thrown only to reach the handler below. With the records 5 = 10 and 5 = 3, neither count
        // is applied, nor is any other record of the table.
        throw std::invalid_argument(
            Format("An item with the same key has already been added. Key: {0}", soldierId));
      }
    }
  } catch (const std::exception& error) {
    engine::Debug::LogError(Format(troops_registry::kSoldierTableError, error.what()));
    return;
  }
  march->UpdateTroopsData(soldiers);
}

void TroopsMgr::SetTroopsStatus(int64_t id, int32_t newStatus) {
  TroopsMgr* manager = Instance();
  if (const std::shared_ptr<TroopsItem> march = manager ? manager->GetTroops(id) : nullptr) {
    march->ChangedStatus(newStatus, true);
  }
}

// Replaces the whole data record of a registered march and lays out its formation again at once.
// It never creates a march, and unlike AddTroops it does not look at the render state.
void TroopsMgr::TestFormation(const lua::LuaTable& param) {
  const int64_t id = creature_tables::Int64Or(param, "id", 0);
  if (id <= 0) return;
  auto data = std::make_shared<TroopsData>(param);
  TroopsMgr* manager = Instance();
  if (const std::shared_ptr<TroopsItem> march = manager ? manager->GetTroops(id) : nullptr) {
    march->SetTroopsData(data);
    march->Redeploy(nullptr);
  }
}

// An empty table is logged and gives no value, which AddTroops turns into an empty path.
std::optional<std::vector<engine::Vector3>> TroopsMgr::PathLuaToVec3(
    const lua::LuaTable& luaTable) const {
  if (luaTable.IsEmpty()) {
    engine::Debug::LogError("Error: Path - luadata to vec3 fail! the 'luaTable' is null!");
    return std::nullopt;
  }
  return creature_tables::WorldPointsOf(luaTable);
}

}  // namespace orvessa
