#include "battle/ArenaMgr.h"

namespace orvessa {

void ArenaMgr::SetArenaTrunToTarget(MapBiology* /*mapBiology*/) {
  // The target slot names an arena march, and none is registered before the arena's marches
  // exist.
}

}  // namespace orvessa
