// The arena marches as the battle scripts drive them: moves, turns toward targets, paths,
// speeds, statuses, soldiers, and the turn at the end of a move.

#include <memory>
#include <optional>

#include "battle/ArenaMgr.h"
#include "battle/BattleMarchMoves.h"
#include "core/lua/KEGUITools.h"
#include "marches/MapArmyStatus.h"
#include "world/World.h"

namespace orvessa {

namespace {

// Gives null both when there is no manager and when the lookup finds no march, so the static
// script operations below need just one test.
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
  // A march that already stands on the target point is left alone, and the callback is not called.
  if (from == to) return;
  // Without the turn, the march gets the map coordinates directly, keeps its heading, and the
  // callback stays silent.
  if (!isDoTurnTo) {
    march->UpdateCurrPosition(x, y, false);
    return;
  }
  // The path has just two points and starts at the march's current position, so a move ordered
  // halfway through an earlier one continues from where the march is.
  march->UpdateMovePoints({from, to}, engine::Vector3(), true);
  // Two points almost on top of each other give no useful heading. For a move no longer than
  // kSamePlaceDistance the march therefore keeps its heading and the script hears nothing.
  if (engine::Vector3::Distance(from, to) >
      BattleMarchRegistry<ArenaTroopsItem>::kSamePlaceDistance) {
    battle_marches::CallWithDirection(callback, battle_marches::FaceTowards(*march, to));
  }
}

void ArenaMgr::UpdateTarget(int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback) {
  ArenaMgr* manager = Instance();
  if (!manager) return;
  // An empty result means that no heading was found, so the callback is skipped rather than given
  // a made-up 0.
  const std::optional<float> direction = manager->registry_.UpdateTarget(idx, targetIdx);
  if (direction) battle_marches::CallWithDirection(callback, *direction);
}

void ArenaMgr::UpdatePathByIdx(int32_t idx, const lua::LuaTable& points,
                               const lua::LuaFunction& callback) {
  if (const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx)) {
    battle_marches::FollowScriptPath(*march, points, callback);
  }
}

void ArenaMgr::UpdateSpeed(int32_t idx, float speed) {
  if (const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx)) {
    battle_marches::ApplySpeed(*march, speed);
  }
}

void ArenaMgr::UpdateSatus(int32_t idx, int32_t arenaStatus) {
  // Code 0 must stop here, because ArenaStatusToNormalStatus would turn it into 4 through its
  // default case.
  if (arenaStatus == 0) return;
  const int32_t status = battle_marches::ArenaStatusToNormalStatus(arenaStatus);
  if (const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx)) {
    march->ChangedStatus(status, false);
  }
  // The march gets its dead status first and is destroyed afterwards, since the slot lookup above
  // needs it still registered. Other statuses leave it in place.
  if (status == static_cast<int32_t>(MapArmyStatus::ARMY_DEAD)) DestroyArenaTroopsByIdx(idx);
}

void ArenaMgr::UpdateDireById(int64_t id, float direction) {
  const ArenaMgr* manager = Instance();
  // This operation looks the march up by id, not by slot; a missing manager and an unknown id both
  // end in the same null test.
  if (const std::shared_ptr<ArenaTroopsItem> march = manager ? manager->GetTroops(id) : nullptr) {
    battle_marches::ApplyDirection(*march, direction);
  }
}

void ArenaMgr::UpdateTroopsSoldierData(int32_t idx, const lua::LuaTable& soldiers) {
  if (const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx)) {
    battle_marches::ApplySoldiers(*march, soldiers);
  }
}

void ArenaMgr::StopMove(int32_t idx) {
  const std::shared_ptr<ArenaTroopsItem> march = MarchOnSlot(idx);
  if (!march) return;
  march->StopMove();
  // The stored route is dropped as well, so the march no longer holds points from the move that
  // was stopped.
  march->pathPoints.clear();
}

void ArenaMgr::SetArenaTrunToTarget(MapBiology* mapBiology) {
  // The cast gives null for a null creature and for one that is not an arena march, so either
  // leaves without an event.
  auto* march = dynamic_cast<ArenaTroopsItem*>(mapBiology);
  const ArenaMgr* manager = Instance();
  if (!march || !manager) return;
  const std::optional<float> direction = manager->registry_.TurnToTargetSlot(*march);
  if (!direction) return;
  // The script receives the slot, the march id and the heading, in that order; listeners depend on
  // the positions.
  KEGUITools::EmitEvent3("CSToLua.ArenaMoveEndTrunTo", lua::Value(march->stanceIdx),
                         lua::Value(march->_id), lua::Value(*direction));
}

}  // namespace orvessa
