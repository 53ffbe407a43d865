#include "battle/DungeonMgr.h"

namespace orvessa {

namespace dungeon_mgr_detail {

// The end-point check distance of a dungeon march the manager does not know.
constexpr float kDefaultEndPointCheckDistance = 6.0f;

}  // namespace dungeon_mgr_detail

void DungeonMgr::SetDungeonTrunToTarget(MapBiology* /*mapBiology*/) {
  // The target slot names a dungeon march, and none is registered before the dungeon marches
  // exist.
}

float DungeonMgr::GetEndPointCheckDistance(int64_t /*id*/) {
  // Every id is unknown until the dungeon marches register.
  return dungeon_mgr_detail::kDefaultEndPointCheckDistance;
}

}  // namespace orvessa
