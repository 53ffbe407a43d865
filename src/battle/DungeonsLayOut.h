#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The layout of a dungeon panel: moves the panel's children, in child order, to a list of
// anchored positions, either one of the twelve built-in layouts (0 to 5 place twelve elements,
// 6 to 11 place six) or positions the scripts pass.
class DungeonsLayOut : public engine::Behaviour {
  ENGINE_COMPONENT(DungeonsLayOut)

 private:
  static constexpr int32_t kLayoutCount = 12;

 public:
  DungeonsLayOut();

  // The positions become `positions`, or, when it is null, built-in layout number `index`;
  // then child i goes to position i by KEGUIToolsLayout::SetRectPos. Children beyond the
  // positions and positions beyond the children are left alone. No positions and an index
  // outside 0..11: a warning line and nothing moves.
  void SetVec(int32_t index, const std::vector<engine::Vector3>* positions);

  // The positions last applied (may be set on the template).
  std::vector<engine::Vector3> Vec;
  // The built-in layouts, made by the constructor and never changed.
  const std::array<std::vector<engine::Vector3>, kLayoutCount> Vec3Array;
};

}  // namespace orvessa
