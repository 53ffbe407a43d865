// The arena marches as the battle scripts drive them: moves, turns toward targets, paths,
// speeds, statuses, soldiers, and the turn at the end of a move.

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "battle/ArenaMgr.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "marches/CreatureTableReads.h"
#include "marches/MapArmyStatus.h"
#include "marches/TroopsRunningHelper.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa {

namespace {

void CallWithDirection(const lua::LuaFunction& callback, float direction) {
  if (!callback.IsEmpty()) callback.Call1(lua::Value(direction));
}

std::shared_ptr<ArenaTroopsItem> MarchOnSlot(int32_t idx) {
  const ArenaMgr* manager = ArenaMgr::Instance();
  return manager ? manager->GetTroopsByIdx(idx) : nullptr;
}

}  // namespace

void ArenaMgr::UpdatePosition(int32_t idx, int32_t x, int32_t y, const lua::LuaFunction& callback,
                              bool isDoTurnTo) {
  const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx);
  if (!march) return;
  const engine::Vector3 from = march->GetPosition();
  const engine::Vector3 to = World::Coord2Pos(x, y);
  if (from == to) return;
  if (!isDoTurnTo) {
    march->UpdateCurrPosition(x, y, false);
    return;
  }
  march->UpdateMovePoints({from, to}, engine::Vector3(), true);
  if (engine::Vector3::Distance(from, to) >
      BattleMarchRegistry<ArenaTroopsItem>::kSamePlaceDistance) {
    CallWithDirection(callback, battle_marches::FaceTowards(*march, to));
  }
}

void ArenaMgr::UpdateTarget(int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback) {
  ArenaMgr* manager = Instance();
  if (!manager) return;
  const std::optional<float> direction = manager->registry_.UpdateTarget(idx, targetIdx);
  if (direction) CallWithDirection(callback, *direction);
}

void ArenaMgr::UpdatePathByIdx(int32_t idx, const lua::LuaTable& points,
                               const lua::LuaFunction& callback) {
  const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx);
  if (!march || points.IsEmpty()) return;
  std::vector<engine::Vector3> path;
  for (const lua::LuaTable& entry : battle_marches::EntriesOf(points)) {
    path.push_back(World::Coord2Pos(creature_tables::Int32Or(entry, "x", 0),
                                    creature_tables::Int32Or(entry, "y", 0)));
  }
  if (path.size() < 2) return;
  march->UpdateMovePoints(path, engine::Vector3(), true);
  const float direction = TroopsRunningHelper::GetAngleByVec3(path[0], path[1]);
  march->TurnTo(direction, true);
  if (const std::shared_ptr<TroopsData>& data = march->troopsData()) data->direction = direction;
  CallWithDirection(callback, direction);
}

void ArenaMgr::UpdateSpeed(int32_t idx, float speed) {
  const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx);
  if (!march || !march->troopsData()) return;
  if (march->troopsData()->speed != speed) march->UpdateSpeed(speed);
}

void ArenaMgr::UpdateSatus(int32_t idx, int32_t arenaStatus) {
  if (arenaStatus == 0) return;
  const int32_t status = battle_marches::ArenaStatusToNormalStatus(arenaStatus);
  if (const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx)) {
    march->ChangedStatus(status, false);
  }
  if (status == static_cast<int32_t>(MapArmyStatus::ARMY_DEAD)) DestroyArenaTroopsByIdx(idx);
}

void ArenaMgr::UpdateDireById(int64_t id, float direction) {
  const ArenaMgr* manager = Instance();
  const std::shared_ptr<ArenaTroopsItem> march = manager ? manager->GetTroops(id) : nullptr;
  if (!march || !march->ReadyState() || !march->troopsData()) return;
  if (march->troopsData()->direction != direction) march->TurnTo(direction, true);
}

void ArenaMgr::UpdateTroopsSoldierData(int32_t idx, const lua::LuaTable& soldiers) {
  const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx);
  if (!march || soldiers.IsEmpty() || soldiers.Length() == 0) return;
  TroopsData::SoldierMap counts;
  try {
    for (const lua::LuaTable& entry : battle_marches::EntriesOf(soldiers)) {
      const int32_t key = creature_tables::RequiredInt32(entry, "key");
      const int32_t value = creature_tables::RequiredInt32(entry, "value");
      if (int32_t* known = counts.Find(key)) {
        *known = value;
      } else {
        counts.Add(key, value);
      }
    }
  } catch (const std::exception& error) {
    engine::Debug::LogError(Format(
        "~Error:update troops soldier data. get lua table value error! ex={0}", error.what()));
    return;
  }
  march->UpdateTroopsData(counts);
}

void ArenaMgr::StopMove(int32_t idx) {
  const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx);
  if (!march) return;
  march->StopMove();
  march->pathPoints.clear();
}

void ArenaMgr::SetArenaTrunToTarget(MapBiology* mapBiology) {
  auto* march = dynamic_cast<ArenaTroopsItem*>(mapBiology);
  const ArenaMgr* manager = Instance();
  if (!march || !manager) return;
  const std::optional<float> direction = manager->registry_.TurnToTargetSlot(*march);
  if (!direction) return;
  KEGUITools::EmitEvent3("CSToLua.ArenaMoveEndTrunTo", lua::Value(march->stanceIdx),
                         lua::Value(march->_id), lua::Value(*direction));
}

}  // namespace orvessa
