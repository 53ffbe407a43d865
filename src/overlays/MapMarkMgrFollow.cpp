/*
 * Moves shown marks after what they stand on. The repeating FollowTick does work only while
 * isInvoke is set, and RecomputeInvoke derives that flag afresh from the marks and circles, so it
 * has to run after a change of visibility.
 */
#include <memory>

#include "marches/ScoutItem.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "overlays/MapMarkMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "world/World.h"
#include "world/objects/ProceduralElememt.h"

namespace orvessa {

namespace map_mark {

// The marks the follow tick moves: those that stand on something that may move.
bool IsFollowed(MapMarkMgr::EnumMarkType type) {
  using Type = MapMarkMgr::EnumMarkType;
  return type == Type::TroopsSelected || type == Type::TroopsSelected_QueueUI ||
         type == Type::TroopsTargetMapElemSelected;
}

}  // namespace map_mark

void MapMarkMgr::RecomputeInvoke() {
  bool followed = false;
  for (const auto& entry : m_marks) {
    // Path and target arrows do not count, so showing only those leaves the tick idle.
    followed = followed || (entry.second.activeFlag && map_mark::IsFollowed(entry.second.markType));
  }
  for (const ObjItem& item : selfTroopsSelectMarks) {
    followed = followed || (item.activeFlag && item.markType == EnumMarkType::TroopsSelected);
  }
  isInvoke = followed;
}

void MapMarkMgr::FollowTick() {
  if (!isInvoke) return;
  for (auto& entry : m_marks) {
    ObjItem& item = entry.second;
    if (!item.activeFlag || !map_mark::IsFollowed(item.markType)) continue;
    // The order matters: a fixed position wins over a transform, and a transform over an id.
    if (item.position != engine::Vector3::Zero()) {
      item.Place(item.position);
    } else if (const engine::Transform* followed = item.followTran.Get()) {
      item.Place(item.InParentSpace(followed->Position()));
    } else if (item.followID != 0) {
      FollowById(item);
    }
  }
  for (ObjItem& item : selfTroopsSelectMarks) {
    // Circles go by id alone, even when first placed at a position.
    if (item.activeFlag && item.followID != 0) FollowById(item);
  }
}

void MapMarkMgr::FollowById(ObjItem& item) {
  if (item.targetTagType == ElementTagType::Troop) {
    const TroopsMgr* marches = TroopsMgr::Instance();
    if (!marches) return;
    const std::shared_ptr<TroopsItem> march = marches->GetTroops(item.followID);
    // Stored even when null, so the mark does not keep a march that is no longer found.
    item.followTroopsItem = march;
    if (march) {
      item.Place(march->GetPosition());
    } else if (const std::shared_ptr<ScoutItem> scout = marches->GetScout(item.followID)) {
      item.Place(scout->GetPosition());
    }
    return;
  }
  // Reached for any tag but Troop. When the element or its main object is missing, the mark stays
  // active at its last place.
  const std::shared_ptr<ProceduralElememt> element = World::GetMonster(item.followID);
  const engine::SceneObject* main = element ? element->GetMainObject() : nullptr;
  if (main) item.Place(main->GetTransform()->Position());
}

}  // namespace orvessa
