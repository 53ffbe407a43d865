#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The layout of a dungeon panel: moves the panel's children, in child order, to a list of
// anchored positions. Here: the operation the toolkit drives, over the preset layouts its
// template gives (scene field "Vec3Array": one list of positions per layout).
class DungeonsLayOut : public engine::Behaviour {
  ENGINE_COMPONENT(DungeonsLayOut)

 public:
  // Lays the children out at the given positions, or, with none, at the preset layout number
  // `index`. Child i goes to position i (its anchored position, a plain transform's local
  // position, and its move tweens start from there); children beyond the positions and
  // positions beyond the children are left alone. No positions and no preset of that index: a
  // warning line and nothing moves.
  void SetVec(int32_t index, const std::vector<engine::Vector3>* positions);

 private:
  std::vector<std::vector<engine::Vector3>> Vec3Array;
};

}  // namespace orvessa
