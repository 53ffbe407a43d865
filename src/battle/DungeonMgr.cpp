#include "battle/DungeonMgr.h"

namespace orvessa {

namespace {

// The end-point check distance of a dungeon march the manager does not know.
constexpr float kDefaultEndPointCheckDistance = 6.0f;

}  // namespace

void DungeonMgr::SetDungeonTrunToTarget(MapBiology* /*mapBiology*/) {
  // The target slot names a dungeon march, and none is registered before the dungeon marches
  // exist.
}

float DungeonMgr::GetEndPointCheckDistance(int64_t /*id*/) {
  // Every id is unknown until the dungeon marches register.
  return kDefaultEndPointCheckDistance;
}

}  // namespace orvessa
