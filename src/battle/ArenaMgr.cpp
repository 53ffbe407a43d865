#include "battle/ArenaMgr.h"

namespace orvessa {

void ArenaMgr::SetArenaTrunToTarget(MapBiology* /*mapBiology*/) {
  // The target slot names an arena march, and none is registered before the arena's marches
  // exist.
}

int32_t ArenaMgr::GetIdxByTroopId(int64_t /*troopId*/) {
  return 0;
}

}  // namespace orvessa
