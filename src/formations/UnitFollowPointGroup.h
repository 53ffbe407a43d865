#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The authored points of one size of a unit layout (UnitFormationDefine), local to the layout:
// the head and the flag, and the points of the boss, protect and three normal groups. Kept in
// the layout's template; shared with the scripts. A group left out of the template is empty.
class UnitFollowPointGroup {
 public:
  // Kept for the editor; the point lists do not read it.
  engine::Vector3 pointHead;
  engine::Vector3 pointFlag;
  std::vector<engine::Vector3> pointsNormal1;
  std::vector<engine::Vector3> pointsNormal2;
  std::vector<engine::Vector3> pointsNormal3;
  std::vector<engine::Vector3> pointsProtect;
  std::vector<engine::Vector3> pointsBoss;
};

}  // namespace orvessa
