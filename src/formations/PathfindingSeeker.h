#pragma once

#include "platform/navigation/PathSeeker.h"

namespace orvessa {

// The seeker of the query agent's object: the path-finding seeker under the game's own name,
// with no behaviour of its own.
class PathfindingSeeker : public navigation::PathSeeker {
  ENGINE_COMPONENT(PathfindingSeeker)
};

}  // namespace orvessa
