#pragma once

#include <cstdint>

#include "formations/PathfindingMgr.h"

namespace orvessa {

// A route line's style by a march's relation to the player: 1 own, 2 ally, 3 enemy; anything
// else (-1 for a creature without a march) is Neutrality. The one rule for world and dungeon
// marches alike.
inline PathfindingMgr::PathType PathTypeOfRelation(int32_t relation) {
  switch (relation) {
    case 1:
      return PathfindingMgr::PathType::Own;
    case 2:
      return PathfindingMgr::PathType::Ally;
    case 3:
      return PathfindingMgr::PathType::Enemy;
    default:
      return PathfindingMgr::PathType::Neutrality;
  }
}

}  // namespace orvessa
