#pragma once

#include <cstdint>

namespace orvessa {

// The march manager. Here: the two thresholds of the simplified march display, which the user
// settings store; above them marches and their skills are drawn in the simplified form.
class TroopsMgr {
 public:
  TroopsMgr() = delete;

  static constexpr int32_t DefaultSimplyTroopsNum = 20;
  static constexpr int32_t DefaultSimplySkillNum = 10;

  // Marches shown before the display turns simplified.
  static inline int32_t SimplyTroopsNum = DefaultSimplyTroopsNum;
  // Skills shown before their display turns simplified.
  static inline int32_t SimplySkillNum = DefaultSimplySkillNum;
};

}  // namespace orvessa
