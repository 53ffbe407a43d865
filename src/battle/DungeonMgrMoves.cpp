// The dungeon marches as the battle and tutorial scripts drive them: moves, paths, statuses,
// speeds, soldiers, the time freeze, colliders and the tutorial's end points.

#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleMarchMoves.h"
#include "battle/DungeonMgr.h"
#include "formations/PathfindingMgr.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsRunningHelper.h"
#include "platform/engine/physics/BoxCollider.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The battle walk's speed.
constexpr float kBattleMoveSpeed = 300.0f;

// A missing manager and a slot without a march both come back as null, so one check covers the two
// cases for the callers. The returned pointer shares ownership, which keeps the march alive to the
// end of an operation even if a script callback removes it meanwhile.
std::shared_ptr<DungeonTroopsItem> MarchOnSlot(int32_t idx) {
  const DungeonMgr* manager = DungeonMgr::Instance();
  return manager ? manager->GetTroopsByIdx(idx) : nullptr;
}

// The lookup for callers that must keep hold of one march: its id stays the same when a swap gives
// it another slot.
std::shared_ptr<DungeonTroopsItem> MarchOfId(int64_t id) {
  const DungeonMgr* manager = DungeonMgr::Instance();
  return manager ? manager->GetTroops(id) : nullptr;
}

// The script's code is translated first, because the march and the death test both work with
// MapArmyStatus values. The march hears of its new status before `removeDead` runs, so it still
// receives the change to ARMY_DEAD. Removal is requested even when `march` is null, as the
// function carries its own slot or id.
void ChangeStatus(DungeonTroopsItem* march, int32_t dungeonStatus,
                  const std::function<void()>& removeDead) {
  const int32_t status = battle_marches::ArenaStatusToNormalStatus(dungeonStatus);
  if (march) march->ChangedStatus(status, false);
  if (status == static_cast<int32_t>(MapArmyStatus::ARMY_DEAD)) removeDead();
}

}  // namespace

// The callback stays uncalled when the slot has no march or the point is within kSamePlaceDistance
// of where the march stood. A march 0.05 away is still moved, but neither turned nor reported to
// the script.
void DungeonMgr::UpdatePosition(int32_t idx, int32_t x, int32_t y, const lua::LuaFunction& callback,
                                bool isNotCalculateEnd) {
  const std::shared_ptr<DungeonTroopsItem> march = MarchOnSlot(idx);
  if (!march) return;
  const engine::Vector3 from = march->GetPosition();
  const engine::Vector3 to = World::Coord2Pos(x, y);
  if (isNotCalculateEnd) {
    march->UpdateMovePoints({from, to}, engine::Vector3(), true);
  } else {
    march->UpdateCurrPosition(x, y, false);
  }
  // Unlike the arena, the march turns whichever way it got there (the jump may already have
  // put it on the point, so the heading is the one from where it stood).
  if (engine::Vector3::Distance(from, to) >
      BattleMarchRegistry<DungeonTroopsItem>::kSamePlaceDistance) {
    // FaceAlong is evaluated as an argument, so the march has already turned when the script
    // receives the heading.
    battle_marches::CallWithDirection(callback, battle_marches::FaceAlong(*march, from, to));
  }
}

void DungeonMgr::UpdatePositionImmediate(int32_t idx, int32_t x, int32_t y,
                                         const lua::LuaFunction& callback, bool /*unused*/) {
  const std::shared_ptr<DungeonTroopsItem> march = MarchOnSlot(idx);
  if (!march) return;
  const engine::Vector3 from = march->GetPosition();
  const engine::Vector3 to = World::Coord2Pos(x, y);
  // The map coordinates, and the world position with them.
  march->SetPos(x, y);
  march->SetTroopsPosition(to);
  // Uses `from` as read before the march was placed; read afterwards, it would equal `to` and give
  // no direction. There is no distance test as in UpdatePosition, so a jump of zero length is
  // reported too.
  battle_marches::CallWithDirection(callback, TroopsRunningHelper::GetAngleByVec3(from, to));
}

void DungeonMgr::UpdatePositionWhenBattle(int32_t idx, int32_t x, int32_t y,
                                          const lua::LuaFunction& callback) {
  const std::shared_ptr<DungeonTroopsItem> march = MarchOnSlot(idx);
  // With no march or no mover no walk starts, and the callback is not called either.
  MapBiologyOperation* mover = march ? march->mboScript.Get() : nullptr;
  if (!mover) return;
  const engine::Vector3 to = World::Coord2Pos(x, y);
  // The walk outlasts this call, so its end handler holds the march weakly: a march removed on the
  // way is not kept alive by its own pending move.
  std::weak_ptr<DungeonTroopsItem> weak = march;
  mover->SmoothMove(
      to, kBattleMoveSpeed, [](const engine::Vector3& /*point*/) {},
      [weak, to, callback](bool arrived) {
        // A walk that ended early leaves the march where it stopped; one that arrived puts it
        // exactly on `to`. The callback follows in both cases, and also when the march is gone, so
        // a script waiting for the end of the walk goes on. It gets no argument and cannot tell
        // these cases apart.
        if (const std::shared_ptr<DungeonTroopsItem> walker = weak.lock(); walker && arrived) {
          walker->SetTroopsPosition(to);
        }
        if (!callback.IsEmpty()) callback.Call();
      });
}

void DungeonMgr::UpdateTarget(int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback) {
  DungeonMgr* manager = Instance();
  if (!manager) return;
  // Empty when the registry has no heading to report; the script then gets no call.
  const std::optional<float> direction = manager->registry_.UpdateTarget(idx, targetIdx);
  if (direction) battle_marches::CallWithDirection(callback, *direction);
}

void DungeonMgr::UpdatePathByIdx(int32_t idx, const lua::LuaTable& points,
                                 const lua::LuaFunction& callback) {
  if (const std::shared_ptr<DungeonTroopsItem> march = MarchOnSlot(idx)) {
    battle_marches::FollowScriptPath(*march, points, callback);
  }
}

void DungeonMgr::UpdatePath(int64_t id, const lua::LuaTable& points,
                            const lua::LuaFunction& callback) {
  if (const std::shared_ptr<DungeonTroopsItem> march = MarchOfId(id)) {
    battle_marches::FollowScriptPath(*march, points, callback);
  }
}

void DungeonMgr::UpdateSpeed(int32_t idx, float speed) {
  if (const std::shared_ptr<DungeonTroopsItem> march = MarchOnSlot(idx)) {
    battle_marches::ApplySpeed(*march, speed);
  }
}

void DungeonMgr::UpdateSpeedById(int64_t id, float speed) {
  if (const std::shared_ptr<DungeonTroopsItem> march = MarchOfId(id)) {
    battle_marches::ApplySpeed(*march, speed);
  }
}

void DungeonMgr::UpdateSatus(int32_t idx, int32_t dungeonStatus) {
  // Code 0 means no change here and never reaches the translation.
  if (dungeonStatus == 0) return;
  // The temporary pointer from MarchOnSlot lives until this whole statement ends, so the raw
  // pointer stays valid while the removal inside ChangeStatus drops the march.
  ChangeStatus(MarchOnSlot(idx).get(), dungeonStatus, [idx] { DestroyDungeonTroopsByIdx(idx); });
}

void DungeonMgr::UpdateSatusById(int64_t id, int32_t dungeonStatus) {
  if (dungeonStatus == 0) return;
  ChangeStatus(MarchOfId(id).get(), dungeonStatus, [id] { DestroyDungeonTroops(id); });
}

void DungeonMgr::UpdateDireById(int64_t id, float direction) {
  if (const std::shared_ptr<DungeonTroopsItem> march = MarchOfId(id)) {
    battle_marches::ApplyDirection(*march, direction);
  }
}

void DungeonMgr::UpdateTroopsSoldierData(int32_t idx, const lua::LuaTable& soldiers) {
  if (const std::shared_ptr<DungeonTroopsItem> march = MarchOnSlot(idx)) {
    battle_marches::ApplySoldiers(*march, soldiers);
  }
}

void DungeonMgr::UpdateTroopsSoldierDataById(int64_t id, const lua::LuaTable& soldiers) {
  if (const std::shared_ptr<DungeonTroopsItem> march = MarchOfId(id)) {
    battle_marches::ApplySoldiers(*march, soldiers);
  }
}

void DungeonMgr::SetTroopsPosition(int64_t id, const engine::Vector3& position) {
  const std::shared_ptr<DungeonTroopsItem> march = MarchOfId(id);
  // A march that is not ready ignores the position, and nothing is stored to apply later.
  if (march && march->ReadyState()) march->SetTroopsPosition(position);
}

void DungeonMgr::SetDungeonTrunToTarget(MapBiology* mapBiology) {
  // The cast gives null for a null creature and for one of another kind, so a caller may pass any
  // creature at the end of its move.
  auto* march = dynamic_cast<DungeonTroopsItem*>(mapBiology);
  const DungeonMgr* manager = Instance();
  if (march && manager) manager->registry_.TurnToTargetSlot(*march);
}

// ---- the whole scene at once ----

void DungeonMgr::FreezeTime(bool freeze) {
  const DungeonMgr* manager = Instance();
  if (!manager) return;
  // Reaches the marches registered at this moment; no flag is stored here for those added
  // afterwards.
  for (const auto& entry : manager->registry_.Entries()) {
    MapBiologyOperation* mover = entry.second->mboScript.Get();
    if (!mover) continue;
    if (freeze) {
      mover->Freeze();
    } else {
      mover->RelieveFreeze();
    }
  }
}

void DungeonMgr::SetTroopsBoxEnabled(int64_t /*id*/, bool enabled) {
  const DungeonMgr* manager = Instance();
  if (!manager) return;
  for (const auto& entry : manager->registry_.Entries()) {
    // The root is asked for only once the march is ready; others are skipped and keep their
    // collider as it was.
    engine::SceneObject* root = entry.second->ReadyState() ? entry.second->ItemObj() : nullptr;
    if (!root) continue;
    if (auto* box = root->GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
  }
}

// ---- the tutorial ----

void DungeonMgr::SetGuideState(bool inGuide) {
  // EndSelection does not release the camera while B_INGUIDE is set, so the call with false that
  // ends the tutorial has to do it.
  B_INGUIDE = inGuide;
  battle_marches::FreezeSceneCamera(inGuide);
}

// Independent of SetGuideState: leaving the tutorial there does not clear this flag.
void DungeonMgr::ForbiddenFingerEventActiveInGuide(bool forbidden) {
  B_FINGEREVENT_FORBIDDEN_INGUIDE = forbidden;
}

void DungeonMgr::SetTroopsDragEndPointInGuide(int64_t /*id*/, const engine::Vector3& endPoint) {
  const DungeonMgr* manager = Instance();
  // SetGuideState(true) has to come first, or the point is dropped. Marches that become ready
  // after this call do not get it either.
  if (!B_INGUIDE || !manager) return;
  for (const auto& entry : manager->registry_.Entries()) {
    if (entry.second->ReadyState()) entry.second->legalPoint = endPoint;
  }
}

void DungeonMgr::ClearPathById(int64_t id) {
  const std::shared_ptr<DungeonTroopsItem> march = MarchOfId(id);
  if (!march) return;
  // The line is removed by id even if the march has no mover; an unknown id has already returned
  // above.
  PathfindingMgr::RemovePath(id);
  if (MapBiologyOperation* mover = march->mboScript.Get()) mover->Stop();
}

}  // namespace orvessa
